#pragma once

#include "raster/Bitmap.h"

namespace raster {

// Raster operations for drawing one bitmap onto another, bit by bit on the 24-bit values
// (D destination pixel, S source pixel at the same place of the box).
enum class RasterOp {
  SrcCopy,    // D := S
  SrcPaint,   // D := D OR S
  SrcAnd,     // D := D AND S
  SrcInvert,  // D := D XOR S
  DstInvert,  // D := NOT D (24 bits); the source only gives the box
};

// Applies `op` to `count` destination pixels from `src` (unused for DstInvert). The one place where
// a raster operation is carried out; rows of a blit go through it.
void ApplyRasterOp(RasterOp op, Pixel* dst, const Pixel* src, int count);
// The same with the destination's old values read from `old` (D := old op S), so that a copy and
// an operation take one pass; `old` may be `dst`.
void ApplyRasterOp(RasterOp op, Pixel* dst, const Pixel* old, const Pixel* src, int count);

// dst := a op b pixel by pixel (a the old destination, b the source) for three bitmaps of one
// size, in one pass; dst may be a or b. Returns false and changes nothing when the sizes differ.
bool CombineBitmaps(Bitmap& dst, const Bitmap& a, const Bitmap& b, RasterOp op);

// Copies every source pixel that is not exactly `transparent` onto the destination and leaves the
// others; `count` pixels of one row. The row loop of transparent drawing.
void ApplyTransparentRow(Pixel* dst, const Pixel* src, int count, Pixel transparent);
// The same onto a row as if it had been filled with `background` first, in one pass: pixels that
// are `transparent` become `background`, the others are copied.
void ApplyTransparentRowOver(Pixel* dst, const Pixel* src, int count, Pixel transparent,
                             Pixel background);

}  // namespace raster
