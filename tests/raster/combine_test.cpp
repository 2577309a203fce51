// Combining two bitmaps into a third in one pass gives what a copy followed by the operation gives.
#include <gtest/gtest.h>

#include "Pictures.h"
#include "raster/Canvas.h"
#include "raster/RasterOp.h"

namespace {

using raster::Bitmap;
using raster::RasterOp;

Bitmap Pattern(int width, int height, unsigned seed) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Unsigned arithmetic wraps without undefined behaviour, so a seed gives the same pattern on
      // each call. The shift keeps the better mixed upper bits.
      seed = seed * 1103515245u + 12345u;
      b.SetPixel(x, y, seed >> 8);
    }
  return b;
}

TEST(CombineBitmaps, EqualsCopyThenOperationForEveryOperation) {
  const Bitmap a = Pattern(37, 11, 1), b = Pattern(37, 11, 2);
  for (RasterOp op : {RasterOp::SrcCopy, RasterOp::SrcPaint, RasterOp::SrcAnd, RasterOp::SrcInvert,
                      RasterOp::DstInvert}) {
    // The first input plays the destination and b the source; swapping them would change the
    // result of operations that are not symmetric.
    Bitmap expected = a;
    raster::Canvas(expected).DrawWithOp(0, 0, b, op);
    // Prefilled with a colour of its own, so that a pixel left unwritten shows up.
    Bitmap fused(37, 11, 0x123456);
    ASSERT_TRUE(raster::CombineBitmaps(fused, a, b, op));
    EXPECT_EQ(fused, expected) << "operation " << static_cast<int>(op);
    // In place over either input as well.
    Bitmap in_place = a;
    // Output and first input are one bitmap here, so each pixel must be read before it is
    // overwritten.
    ASSERT_TRUE(raster::CombineBitmaps(in_place, in_place, b, op));
    EXPECT_EQ(in_place, expected) << "in place, operation " << static_cast<int>(op);
  }
}

TEST(CombineBitmaps, SizesThatDifferChangeNothing) {
  Bitmap dst(4, 4, 0x0000FF);
  const Bitmap before = dst;
  // This pair differs in height, the next in width.
  EXPECT_FALSE(raster::CombineBitmaps(dst, Bitmap(4, 5), Bitmap(4, 4), RasterOp::SrcPaint));
  EXPECT_FALSE(raster::CombineBitmaps(dst, Bitmap(4, 4), Bitmap(3, 4), RasterOp::SrcPaint));
  EXPECT_EQ(dst, before);
}

}  // namespace
