#pragma once

#include "raster/Canvas.h"

namespace figuron {

// Rebuilds the display from the picture: in free mode display := picture (SRCCOPY); in an exercise
// display := overlay, then display XOR picture (SRCINVERT). The display afterwards is transparent
// with the fixed colour black in both modes. All three bitmaps are the working area's size.
void ComposeDisplay(raster::Bitmap& display, const raster::Bitmap& picture,
                    const raster::Bitmap& overlay, bool exercise);

// Outline of shape `kind` in the 200 x 200 box at (L, T): pen RGB (15, 15, 15), clear brush.
// Kind 0 (no shape button down) draws nothing. The canvas's pen and brush are left as set here.
void DrawShapeOutline(raster::Canvas& canvas, int left, int top, int kind);

// Draws the display onto the working area's buffer: black display pixels leave the buffer (the
// surface colour) unchanged, every other pixel replaces it.
void PaintDisplay(raster::Canvas& canvas, const raster::Bitmap& display);

// True when (x, y) lies inside the working area: 0 <= x < 501 and 0 <= y < 434.
bool IsInsideWorkArea(int x, int y);

}  // namespace figuron
