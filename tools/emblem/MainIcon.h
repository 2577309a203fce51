#pragma once

#include "raster/Bitmap.h"

namespace emblem {

inline constexpr int kIconSize = 32;

// The application icon's picture, 32 x 32 in the VGA palette: the OR pictogram of two
// overlapping blue squares with black outlines and a grey shadow, on the key colour kIconKey
// (the bottom-left pixel).
raster::Bitmap DrawMainIcon();

}  // namespace emblem
