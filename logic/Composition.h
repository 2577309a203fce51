#pragma once

#include <optional>

#include "logic/OperationKind.h"
#include "logic/Shapes.h"
#include "raster/Bitmap.h"

namespace figuron {

inline constexpr int kStampSize = 200;

// The 200 x 200 stamp of a shape: black, with the shape filled and outlined in `colour`.
// Nothing for a kind that is no shape (no shape button is down).
std::optional<raster::Bitmap> MakeShapeStamp(ShapeKind kind, raster::Pixel colour);

// The pupil's stamp of a shape in kShapeBlue, made at its first use and kept for the run: a click
// stamps it without drawing it again. nullptr for a kind that is no shape.
const raster::Bitmap* BlueShapeStamp(ShapeKind kind);

// Applies `operation` with `stamp` centred on the cursor at (x, y) of the working area, the stamp's
// top-left at (x - 100, y - 100), exactly as the raster operations of each command do it:
//   OR:  picture := picture OR stamp inside the box;
//   AND: picture AND stamp inside the box, black everywhere outside it;
//   NOT: picture AND NOT stamp inside the box (DSTINVERT, SRCPAINT, DSTINVERT);
//   XOR: picture XOR stamp inside the box.
// Returns false and changes nothing for a kind that is no operation.
bool ApplyStamp(raster::Bitmap& picture, const raster::Bitmap& stamp, int x, int y,
                OperationKind operation);

// The same for kinds held as plain numbers, as the tests of the built program hold them.
inline std::optional<raster::Bitmap> MakeShapeStamp(int kind, raster::Pixel colour) {
  return MakeShapeStamp(static_cast<ShapeKind>(kind), colour);
}
inline bool ApplyStamp(raster::Bitmap& picture, const raster::Bitmap& stamp, int x, int y,
                       int operation) {
  return ApplyStamp(picture, stamp, x, y, static_cast<OperationKind>(operation));
}

// Fills the picture black entirely.
void ClearPicture(raster::Bitmap& picture);

}  // namespace figuron
