/*
 * Builds the display bitmap from the picture and the overlay, then paints it onto the working
 * area's buffer with black as the see-through colour. ComposeDisplay does the whole bitmap and
 * ComposeDisplayBox refreshes part of one already composed; the painting functions then carry the
 * result to a canvas. ShapeBoxAt gives the rectangle a stamp or outline can touch, which can limit
 * both steps.
 */
#include "logic/Display.h"

#include "logic/Colors.h"
#include "logic/Composition.h"
#include "logic/Shapes.h"
#include "raster/RasterOp.h"

#include <algorithm>

namespace figuron {

using raster::Bitmap;
using raster::Canvas;
using raster::RasterOp;

void ComposeDisplay(Bitmap& display, const Bitmap& picture, const Bitmap& overlay, bool exercise) {
  // Set ahead of the free-mode return, which would otherwise skip it.
  display.SetTransparentColor(kBlack);
  display.SetTransparent(true);
  if (!exercise) {
    Canvas(display).DrawWithOp(0, 0, picture, RasterOp::SrcCopy);
    return;
  }
  // display := overlay, then display XOR picture; in one pass when all three are the area's size.
  if (display.Width() != overlay.Width() || display.Height() != overlay.Height())
    display.SetSize(overlay.Width(), overlay.Height());
  // XOR cancels equal colours, so places where the picture matches the overlay disappear and the
  // differences stay visible. The two draws below take over when the single pass returns false.
  if (!raster::CombineBitmaps(display, overlay, picture, RasterOp::SrcInvert)) {
    Canvas canvas(display);
    canvas.DrawWithOp(0, 0, overlay, RasterOp::SrcCopy);
    canvas.DrawWithOp(0, 0, picture, RasterOp::SrcInvert);
  }
}

void ComposeDisplayBox(Bitmap& display, const Bitmap& picture, const Bitmap& overlay, bool exercise,
                       raster::Box box) {
  box = raster::Intersect(box, {0, 0, std::min(display.Width(), picture.Width()),
                                std::min(display.Height(), picture.Height())});
  // The overlay limits the box only in an exercise, since free mode never reads its rows.
  if (exercise) box = raster::Intersect(box, {0, 0, overlay.Width(), overlay.Height()});
  for (int y = box.top; y < box.bottom; ++y) {
    raster::Pixel* out = display.Row(y);
    const raster::Pixel* in = picture.Row(y);
    if (!exercise) {
      std::copy(in + box.left, in + box.right, out + box.left);
      continue;
    }
    const raster::Pixel* target = overlay.Row(y);
    for (int x = box.left; x < box.right; ++x) out[x] = target[x] ^ in[x];
  }
}

raster::Box ShapeBoxAt(int x, int y) {
  const int half = kStampSize / 2;
  // Right and bottom are exclusive: x = 250 gives columns 150 to 350. Near an edge the box reaches
  // outside the area, so its users clip it.
  return {x - half, y - half, x - half + kStampSize + 1, y - half + kStampSize + 1};
}

void DrawShapeOutline(Canvas& canvas, int left, int top, ShapeKind kind) {
  canvas.SetPenColor(kOutline);
  // The clear brush leaves the inside unfilled, so what lies under the outline stays visible.
  canvas.SetBrushClear();
  DrawShape(canvas, kStampSize, kStampSize, left, top, kind);
}

void PaintDisplay(Canvas& canvas, const Bitmap& display) {
  canvas.DrawTransparent(0, 0, display, kBlack);
}

namespace {

// Calls row(buffer's row, display's row, count) for each row of `box` clipped to both bitmaps, the
// rows starting at the box's left.
template <class Row>
void ForEachRowOf(Bitmap& buffer, const Bitmap& display, raster::Box box, Row row) {
  // Clipping comes first because the row pointers are advanced by box.left, which is negative for
  // a shape box near the left edge.
  box = raster::Intersect(box, {0, 0, std::min(buffer.Width(), display.Width()),
                                std::min(buffer.Height(), display.Height())});
  for (int y = box.top; y < box.bottom; ++y)
    row(buffer.Row(y) + box.left, display.Row(y) + box.left, box.right - box.left);
}

}  // namespace

void PaintDisplay(Canvas& canvas, const Bitmap& display, raster::Box box) {
  ForEachRowOf(canvas.Target(), display, box,
               [](raster::Pixel* out, const raster::Pixel* in, int n) {
                 // Black leaves the buffer's pixel as it was, so the surface must already be
                 // painted there.
                 raster::ApplyTransparentRow(out, in, n, kBlack);
               });
}

// Each pixel in the clipped box is overwritten, so an outline has to be drawn after this call, not
// before it.
void PaintDisplayOnSurface(Canvas& canvas, const Bitmap& display, raster::Box box,
                           raster::Pixel surface) {
  ForEachRowOf(canvas.Target(), display, box,
               [surface](raster::Pixel* out, const raster::Pixel* in, int n) {
                 raster::ApplyTransparentRowOver(out, in, n, kBlack, surface);
               });
}

bool IsInsideWorkArea(int x, int y) {
  return x >= 0 && y >= 0 && x < kWorkAreaWidth && y < kWorkAreaHeight;
}

}  // namespace figuron
