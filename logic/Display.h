#pragma once

#include "logic/ShapeKind.h"
#include "raster/Canvas.h"

namespace figuron {

// Rebuilds the display from the picture: in free mode display := picture (SRCCOPY); in an exercise
// display := overlay, then display XOR picture (SRCINVERT). The display afterwards is transparent
// with the fixed colour black in both modes. All three bitmaps are the working area's size.
void ComposeDisplay(raster::Bitmap& display, const raster::Bitmap& picture,
                    const raster::Bitmap& overlay, bool exercise);

// ComposeDisplay for the pixels inside `box` alone (clipped to the bitmaps); the rest of the
// display keeps what it holds. The display must have been composed in full at its size before,
// so that afterwards it equals a full composition wherever it did before and inside the box.
void ComposeDisplayBox(raster::Bitmap& display, const raster::Bitmap& picture,
                       const raster::Bitmap& overlay, bool exercise, raster::Box box);

// The pixels a click at (x, y) stamps or the outline at (x, y) covers: the box from (x - 100,
// y - 100), 201 x 201, as the outline of a polygon shape also reaches the column and row 200 past
// its box's corner (the 200 x 200 stamp clips them).
raster::Box ShapeBoxAt(int x, int y);

// Outline of shape `kind` in the 200 x 200 box at (L, T): pen RGB (15, 15, 15), clear brush.
// No shape (no shape button down) draws nothing. The canvas's pen and brush are left as set here.
void DrawShapeOutline(raster::Canvas& canvas, int left, int top, ShapeKind kind);
// The same for a kind held as a plain number, as the tests of the built program hold it.
inline void DrawShapeOutline(raster::Canvas& canvas, int left, int top, int kind) {
  DrawShapeOutline(canvas, left, top, static_cast<ShapeKind>(kind));
}

// Draws the display onto the working area's buffer: black display pixels leave the buffer (the
// surface colour) unchanged, every other pixel replaces it.
void PaintDisplay(raster::Canvas& canvas, const raster::Bitmap& display);
// The same for the pixels inside `box` alone; the buffer outside it is untouched.
void PaintDisplay(raster::Canvas& canvas, const raster::Bitmap& display, raster::Box box);
// The same onto a box of the buffer not filled yet: black display pixels become `surface`, the
// colour the filled buffer would have shown through them, in one pass.
void PaintDisplayOnSurface(raster::Canvas& canvas, const raster::Bitmap& display, raster::Box box,
                           raster::Pixel surface);

// True when (x, y) lies inside the working area: 0 <= x < 501 and 0 <= y < 434.
bool IsInsideWorkArea(int x, int y);

}  // namespace figuron
