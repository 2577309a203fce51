#pragma once

#include "raster/Bitmap.h"

namespace figuron {

// The system colours a face is painted with (the desktop supplies them).
struct FaceColors {
  raster::Pixel button_face;
  raster::Pixel button_shadow;
};

// A rounded plate of W x H with a two-tone bevelled rim on a white (transparent) background.
// Raised: upper-left rim in the button-face colour, lower-right in the shadow colour; pressed:
// swapped. The plate itself is in `face_colour`. The caller owns the result.
raster::Bitmap MakeButtonFace(int width, int height, bool raised, raster::Pixel face_colour,
                              const FaceColors& system);

}  // namespace figuron
