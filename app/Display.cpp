/*
 * Builds the working area's image in a display bitmap and paints it with black as the see-through
 * colour, so a changed picture or overlay shows only after ComposeDisplay and then PaintDisplay.
 */
#include "app/Display.h"

#include "app/Colors.h"
#include "app/Composition.h"
#include "app/Shapes.h"

namespace figuron {

using raster::Bitmap;
using raster::Canvas;
using raster::RasterOp;

void ComposeDisplay(Bitmap& display, const Bitmap& picture, const Bitmap& overlay, bool exercise) {
  display.SetTransparentColor(kBlack);
  display.SetTransparent(true);
  if (!exercise) {
    Canvas(display).DrawWithOp(0, 0, picture, RasterOp::SrcCopy);
    return;
  }
  // display := overlay, then display XOR picture; in one pass when all three are the area's size.
  if (display.Width() != overlay.Width() || display.Height() != overlay.Height())
    display.SetSize(overlay.Width(), overlay.Height());
  // Where overlay and picture agree, XOR gives black, which PaintDisplay leaves out: white on
  // white is 255 ^ 255 = 0. In the two-step fallback the copy goes first, as it would overwrite
  // the XOR result.
  if (!raster::CombineBitmaps(display, overlay, picture, RasterOp::SrcInvert)) {
    Canvas canvas(display);
    canvas.DrawWithOp(0, 0, overlay, RasterOp::SrcCopy);
    canvas.DrawWithOp(0, 0, picture, RasterOp::SrcInvert);
  }
}

void DrawShapeOutline(Canvas& canvas, int left, int top, int kind) {
  canvas.SetPenColor(kOutline);
  // The clear brush leaves the shape's inside unfilled, so the pixels under it stay visible.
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
