#pragma once

#include "raster/Bitmap.h"

namespace emblem {

inline constexpr int kEmblemSize = 96;

// The about box's emblem: a red book with a compact disc over its lower right corner, 96 x 96,
// aliased, in the colours of kEmblemPalette on a lime background that touches every edge.
raster::Bitmap DrawEmblem();

}  // namespace emblem
