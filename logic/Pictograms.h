#pragma once

#include "logic/OperationKind.h"
#include "raster/Bitmap.h"

namespace figuron {

// The 16 x 16 pictogram of an operation button: two overlapping outlined squares (columns and rows
// 1..10 and 5..14) on white, the region the operation keeps filled grey RGB (136, 136, 136), the
// outlines black and dark grey RGB (85, 85, 85). White is its transparent colour.
raster::Bitmap MakeOperationPictogram(OperationKind operation);

}  // namespace figuron
