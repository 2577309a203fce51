#pragma once

#include <QColor>

#include "raster/Bitmap.h"

// The desktop's system colours, fixed to the classic Windows 2000 scheme. Each is a raster::Pixel
// constant named as in the class library (clBtnFace, ...); ToQColor gives the same colour for
// QPainter, FromQColor goes back (alpha dropped).
inline constexpr raster::Pixel clBtnFace = raster::Rgb(212, 208, 200);       // button and form face
inline constexpr raster::Pixel clBtnShadow = raster::Rgb(128, 128, 128);     // lower-right bevel
inline constexpr raster::Pixel clBtnHighlight = raster::Rgb(255, 255, 255);  // upper-left bevel
inline constexpr raster::Pixel clBtnText = raster::Rgb(0, 0, 0);             // captions on buttons
inline constexpr raster::Pixel cl3DDkShadow = raster::Rgb(0, 0, 0);          // outer button edge
inline constexpr raster::Pixel clAppWorkSpace = raster::Rgb(128, 128, 128);  // right-hand panel
inline constexpr raster::Pixel clActiveCaption = raster::Rgb(10, 36, 106);   // progress bars
inline constexpr raster::Pixel clWindow = raster::Rgb(255, 255, 255);        // text backgrounds
inline constexpr raster::Pixel clWindowText = raster::Rgb(0, 0, 0);          // ordinary text
inline constexpr raster::Pixel clGrayText = raster::Rgb(128, 128, 128);      // disabled text
inline constexpr raster::Pixel clHighlight = raster::Rgb(10, 36, 106);       // selection background

// An opaque QColor of the pixel's RGB value.
QColor ToQColor(raster::Pixel p);
// The RGB value of a colour; its alpha is ignored.
raster::Pixel FromQColor(const QColor& c);
