#include "raster/RasterOp.h"

namespace raster {

// One loop per operation, chosen once per row. Source pixels are masked so that stray top bits in
// a source never reach the destination.
void ApplyRasterOp(RasterOp op, Pixel* dst, const Pixel* src, int count) {
  if (count <= 0) return;
  switch (op) {
    case RasterOp::SrcCopy:
      for (int i = 0; i < count; ++i) dst[i] = src[i] & kRgbMask;
      break;
    case RasterOp::SrcPaint:
      for (int i = 0; i < count; ++i) dst[i] = (dst[i] | src[i]) & kRgbMask;
      break;
    case RasterOp::SrcAnd:
      for (int i = 0; i < count; ++i) dst[i] = dst[i] & src[i] & kRgbMask;
      break;
    case RasterOp::SrcInvert:
      for (int i = 0; i < count; ++i) dst[i] = (dst[i] ^ src[i]) & kRgbMask;
      break;
    case RasterOp::DstInvert:
      for (int i = 0; i < count; ++i) dst[i] = ~dst[i] & kRgbMask;
      break;
  }
}

}  // namespace raster
