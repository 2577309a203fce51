#pragma once

#include "raster/Bitmap.h"

namespace figuron {

// Operation kinds, in the order of the operation buttons SpeedButton1, 2, 3, 9. 0 means "none".
enum OperationKind : int { okNone = 0, okOr = 1, okAnd = 2, okNot = 3, okXor = 4 };

// The 16 x 16 pictogram of an operation button: two overlapping outlined squares (columns and rows
// 1..10 and 5..14) on white, the region the operation keeps filled grey RGB (136, 136, 136), the
// outlines black and dark grey RGB (85, 85, 85). White is its transparent colour.
raster::Bitmap MakeOperationPictogram(int operation);

}  // namespace figuron
