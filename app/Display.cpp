#include "app/Display.h"

#include "app/Colors.h"
#include "app/Composition.h"
#include "app/Shapes.h"

namespace figuron {

using raster::Bitmap;
using raster::Canvas;
using raster::RasterOp;

void ComposeDisplay(Bitmap& display, const Bitmap& picture, const Bitmap& overlay, bool exercise) {
  RasterOp op = RasterOp::SrcCopy;
  if (exercise) {
    // The copy takes over the overlay's transparency settings; they are set again below.
    display = overlay;
    op = RasterOp::SrcInvert;
  }
  display.SetTransparentColor(kBlack);
  display.SetTransparent(true);
  Canvas(display).DrawWithOp(0, 0, picture, op);
}

void DrawShapeOutline(Canvas& canvas, int left, int top, int kind) {
  canvas.SetPenColor(kOutline);
  canvas.SetBrushClear();
  DrawShape(canvas, kStampSize, kStampSize, left, top, kind);
}

void PaintDisplay(Canvas& canvas, const Bitmap& display) {
  canvas.DrawTransparent(0, 0, display, kBlack);
}

bool IsInsideWorkArea(int x, int y) {
  return x >= 0 && y >= 0 && x < kWorkAreaWidth && y < kWorkAreaHeight;
}

}  // namespace figuron
