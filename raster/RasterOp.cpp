#include "raster/RasterOp.h"

namespace raster {

// The row loops are built twice, for AVX2 and for plain x86-64, and the loader picks the one the
// processor runs: whole frames go through them on every mouse move.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && \
    !defined(__SANITIZE_ADDRESS__)
#define FIGURON_ROW_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define FIGURON_ROW_LOOP
#endif

namespace {

// D := f(old D, S) over one row. Kept apart for the in-place case so that the loop vectorises
// without a runtime check for `old` overlapping `dst`.
template <class Op>
inline void Row(Pixel* dst, const Pixel* old, const Pixel* src, int count, Op op) {
  if (old == dst) {
    for (int i = 0; i < count; ++i) dst[i] = op(dst[i], src[i]) & kRgbMask;
  } else {
    for (int i = 0; i < count; ++i) dst[i] = op(old[i], src[i]) & kRgbMask;
  }
}

}  // namespace

// One loop per operation, chosen once per row. Source pixels are masked so that stray top bits in
// a source never reach the destination.
FIGURON_ROW_LOOP void ApplyRasterOp(RasterOp op, Pixel* dst, const Pixel* old, const Pixel* src,
                                    int count) {
  if (count <= 0) return;
  switch (op) {
    case RasterOp::SrcCopy:
      Row(dst, old, src, count, [](Pixel, Pixel s) { return s; });
      break;
    case RasterOp::SrcPaint:
      Row(dst, old, src, count, [](Pixel d, Pixel s) { return d | s; });
      break;
    case RasterOp::SrcAnd:
      Row(dst, old, src, count, [](Pixel d, Pixel s) { return d & s; });
      break;
    case RasterOp::SrcInvert:
      Row(dst, old, src, count, [](Pixel d, Pixel s) { return d ^ s; });
      break;
    case RasterOp::DstInvert:
      Row(dst, old, src, count, [](Pixel d, Pixel) { return ~d; });
      break;
  }
}

void ApplyRasterOp(RasterOp op, Pixel* dst, const Pixel* src, int count) {
  ApplyRasterOp(op, dst, dst, src, count);
}

bool CombineBitmaps(Bitmap& dst, const Bitmap& a, const Bitmap& b, RasterOp op) {
  const auto same_size = [&dst](const Bitmap& x) {
    return x.Width() == dst.Width() && x.Height() == dst.Height();
  };
  if (!same_size(a) || !same_size(b)) return false;
  for (int y = 0; y < dst.Height(); ++y)
    ApplyRasterOp(op, dst.Row(y), a.Row(y), b.Row(y), dst.Width());
  return true;
}

// A select rather than a conditional store, so the loop vectorises.
FIGURON_ROW_LOOP void ApplyTransparentRow(Pixel* dst, const Pixel* src, int count,
                                          Pixel transparent) {
  transparent &= kRgbMask;
  for (int i = 0; i < count; ++i) {
    const Pixel p = src[i] & kRgbMask;
    dst[i] = p != transparent ? p : dst[i];
  }
}

FIGURON_ROW_LOOP void ApplyTransparentRowOver(Pixel* dst, const Pixel* src, int count,
                                              Pixel transparent, Pixel background) {
  transparent &= kRgbMask;
  background &= kRgbMask;
  for (int i = 0; i < count; ++i) {
    const Pixel p = src[i] & kRgbMask;
    dst[i] = p != transparent ? p : background;
  }
}

}  // namespace raster
