/*
 * Draws shapes as coloured figures on black stamps and combines them with the picture by bitwise
 * raster operations, black standing for empty. ApplyStamp centres the stamp on the given point and
 * edits the picture in place, while the stamp itself is only read.
 */
#include "logic/Composition.h"

#include <array>

#include "logic/Colors.h"
#include "raster/Canvas.h"

namespace figuron {

using raster::Bitmap;
using raster::Canvas;
using raster::RasterOp;

std::optional<Bitmap> MakeShapeStamp(ShapeKind kind, raster::Pixel colour) {
  if (!IsShape(kind)) return std::nullopt;
  Bitmap stamp(kStampSize, kStampSize);
  Canvas canvas(stamp);
  canvas.SetPenColor(kBlack);
  canvas.SetBrushColor(kBlack);
  canvas.Rectangle(0, 0, kStampSize, kStampSize);
  canvas.SetPenColor(colour);
  canvas.SetBrushColor(colour);
  DrawShape(canvas, kStampSize, kStampSize, 0, 0, kind);
  return stamp;
}

const Bitmap* BlueShapeStamp(ShapeKind kind) {
  if (!IsShape(kind)) return nullptr;
  static std::array<std::optional<Bitmap>, kShapeKinds.size()> stamps;
  // The slot is the distance from skSquare, so the shape kinds must stay consecutive from there.
  std::optional<Bitmap>& stamp = stamps[kind - skSquare];
  if (!stamp) stamp = MakeShapeStamp(kind, kShapeBlue);
  return &*stamp;
}

void ClearPicture(Bitmap& picture) {
  Canvas canvas(picture);
  canvas.SetPenColor(kBlack);
  canvas.SetBrushColor(kBlack);
  canvas.Rectangle(0, 0, picture.Width(), picture.Height());
}

bool ApplyStamp(Bitmap& picture, const Bitmap& stamp, int x, int y, OperationKind operation) {
  const int half_w = stamp.Width() / 2;
  const int half_h = stamp.Height() / 2;
  const int x0 = x - half_w;
  const int y0 = y - half_h;
  Canvas canvas(picture);
  switch (operation) {
    case okOr:
      canvas.DrawWithOp(x0, y0, stamp, RasterOp::SrcPaint);
      return true;
    case okAnd: {
      // Mask the stamp with the picture, then the stamp alone is what remains of the picture.
      Bitmap masked = stamp;
      // The picture is shifted so that its pixel (x0, y0) meets the stamp's corner: x = 130 with a
      // 200-wide stamp gives x0 = 30 and draws the picture at -30. This must precede ClearPicture,
      // which wipes the source.
      Canvas(masked).DrawWithOp(half_w - x, half_h - y, picture, RasterOp::SrcAnd);
      ClearPicture(picture);
      canvas.DrawWithOp(x0, y0, masked, RasterOp::SrcPaint);
      return true;
    }
    case okNot:
      // NOT((NOT P) OR S) = P AND NOT S inside the box.
      canvas.DrawWithOp(x0, y0, stamp, RasterOp::DstInvert);
      // Where P and S are both 1, the bit goes 0, 1, 0 and is erased; where S is 0, it goes 0, 0,
      // 1 and survives.
      canvas.DrawWithOp(x0, y0, stamp, RasterOp::SrcPaint);
      canvas.DrawWithOp(x0, y0, stamp, RasterOp::DstInvert);
      return true;
    case okXor:
      canvas.DrawWithOp(x0, y0, stamp, RasterOp::SrcInvert);
      return true;
    default:
      return false;
  }
}

}  // namespace figuron
