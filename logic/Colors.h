#pragma once

#include "raster/Bitmap.h"

// Colours that the window's logic shares across its parts.
namespace figuron {

inline constexpr raster::Pixel kBlack = raster::Rgb(0, 0, 0);         // empty picture pixel
inline constexpr raster::Pixel kWhite = raster::Rgb(255, 255, 255);   // transparent background
inline constexpr raster::Pixel kShapeBlue = raster::Rgb(0, 0, 255);   // the pupil's shapes
inline constexpr raster::Pixel kSurface = raster::Rgb(191, 191, 64);  // working-area surface
inline constexpr raster::Pixel kOverlay = raster::Rgb(127, 127, 0);   // target overlay
inline constexpr raster::Pixel kOutline = raster::Rgb(15, 15, 15);  // outline following the cursor

// Size of the working area and of the three working bitmaps.
inline constexpr int kWorkAreaWidth = 501;
inline constexpr int kWorkAreaHeight = 434;

}  // namespace figuron
