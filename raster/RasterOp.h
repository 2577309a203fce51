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

}  // namespace raster
