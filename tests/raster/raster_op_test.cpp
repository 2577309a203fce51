/*
 * Checks raster operations at two levels: ApplyRasterOp on single pixels, and Canvas::DrawWithOp
 * on whole bitmaps. The rows of kOps drive both parameterised tests; the first compares with the
 * results written in the table, the second with Model, so an operation added to the table needs a
 * case there too. The property tests need no expected pictures: they compare several blits with
 * each other or with set logic on blue and black pixels.
 */
#include "raster/RasterOp.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

#include "Pictures.h"
#include "raster/Canvas.h"
#include "support/BitmapText.h"

namespace {

using raster::Bitmap;
using raster::Canvas;
using raster::Pixel;
using raster::RasterOp;
using rastertest::kBlack;
using rastertest::kBlue;

struct OpCase {
  const char* name;
  RasterOp op;
  Pixel dst, src, expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of OpCase.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const OpCase& c, std::ostream* os) { *os << c.name; }

// The source 0x00FF01 has a clear byte, a full byte and a single bit, so the operations give
// different results. SrcInvert, byte by byte: 0F^00=0F, 0F^FF=F0, 0F^01=0E.
const OpCase kOps[] = {
    {"SrcCopy", RasterOp::SrcCopy, 0x123456, 0xABCDEF, 0xABCDEF},
    {"SrcPaint", RasterOp::SrcPaint, 0x0F0F0F, 0x00FF01, 0x0FFF0F},
    {"SrcAnd", RasterOp::SrcAnd, 0x0F0F0F, 0x00FF01, 0x000F01},
    {"SrcInvert", RasterOp::SrcInvert, 0x0F0F0F, 0x00FF01, 0x0FF00E},
    {"DstInvert", RasterOp::DstInvert, 0x0000FF, 0x123456, 0xFFFF00},
};

// The operation applied pixel by pixel, as a model for the row-wise blit.
Pixel Model(RasterOp op, Pixel d, Pixel s) {
  switch (op) {
    case RasterOp::SrcCopy:
      return s;
    case RasterOp::SrcPaint:
      return d | s;
    case RasterOp::SrcAnd:
      return d & s;
    case RasterOp::SrcInvert:
      return d ^ s;
    case RasterOp::DstInvert:
      // The complement also sets the bits above the 24 colour bits; the mask clears them again, or
      // the result would not equal a plain colour.
      return ~d & 0xFFFFFF;
  }
  return 0;
}

class RasterOpTest : public ::testing::TestWithParam<OpCase> {};

TEST_P(RasterOpTest, CombinesBitByBitOn24Bits) {
  const OpCase& c = GetParam();
  Pixel d = c.dst;
  ApplyRasterOp(c.op, &d, &c.src, 1);
  EXPECT_EQ(d, c.expected) << std::hex << "dst " << c.dst << " src " << c.src;

  // Stray top bits of a source never reach the destination.
  Pixel d2 = c.dst;
  const Pixel dirty = c.src | 0xFF000000u;
  ApplyRasterOp(c.op, &d2, &dirty, 1);
  EXPECT_EQ(d2, c.expected);
}

// Every offset, inside, partly outside on each side, far outside and at the ends of int, touches
// exactly the destination pixels under the source's box and applies the operation there.
TEST_P(RasterOpTest, BlitIsClippedAtAnyOffset) {
  const OpCase& c = GetParam();
  // With a 3 x 2 source on a 5 x 4 destination, (4, 3) leaves one pixel in the corner and (-2, 1)
  // leaves only source column 2. At (5, 0), (-3, 0), (0, -2) and (0, 4) the source just misses an
  // edge, which catches limits that are off by one.
  const struct {
    int x, y;
  } offsets[] = {{0, 0},
                 {1, 1},
                 {-1, -1},
                 {-2, 1},
                 {4, 3},
                 {5, 0},
                 {-3, 0},
                 {0, -2},
                 {0, 4},
                 {3, -1},
                 {-10, -10},
                 {INT_MIN, 0},
                 {0, INT_MIN},
                 {INT_MAX, 0},
                 {0, INT_MAX},
                 {INT_MAX, INT_MAX},
                 {INT_MIN, INT_MIN}};
  Bitmap src(3, 2);
  // Each source pixel has its own value, for example 0x430303 at (2, 1), so a blit that reads the
  // wrong row or column is noticed.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) src.SetPixel(x, y, 0x10101 * (x + 1) + 0x400000 * y);
  for (const auto& o : offsets) {
    Bitmap dst(5, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x) dst.SetPixel(x, y, 0x0A0B0C + 0x111 * x + 0x20000 * y);
    const Bitmap before = dst;
    Canvas(dst).DrawWithOp(o.x, o.y, src, c.op);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x) {
        // The subtraction is done in long long because 0 - INT_MIN does not fit an int. The casts
        // back to int are evaluated only when in_box holds, so they see at most 2 and 1.
        const long long sx = static_cast<long long>(x) - o.x, sy = static_cast<long long>(y) - o.y;
        const bool in_box = sx >= 0 && sx < 3 && sy >= 0 && sy < 2;
        const Pixel want = in_box ? Model(c.op, before.PixelAt(x, y),
                                          src.PixelAt(static_cast<int>(sx), static_cast<int>(sy)))
                                  : before.PixelAt(x, y);
        ASSERT_EQ(dst.PixelAt(x, y), want)
            << "pixel (" << x << ", " << y << ") with the source at (" << o.x << ", " << o.y << ")";
      }
  }
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(AllOps, RasterOpTest, ::testing::ValuesIn(kOps),
                         [](const auto& info) { return std::string(info.param.name); });

// Blue shapes on black, as the pupil's picture holds them.
Bitmap Picture(int kind) {
  Bitmap b(40, 30);
  Canvas c(b);
  // Pen and brush share one colour, so the outline counts as part of the shape when the tests
  // compare pixels with kBlue.
  c.SetPenColor(kBlue);
  c.SetBrushColor(kBlue);
  if (kind == 0) c.Ellipse(3, 2, 30, 27);
  if (kind == 1) c.Rectangle(15, 8, 38, 22);
  if (kind == 2) {
    const raster::Point tri[] = {{0, 29}, {20, 0}, {39, 29}};
    c.Polygon(tri);
  }
  return b;
}

// The destination is taken by value: the drawing changes this copy, the caller's picture stays as
// it was, and calls can be nested.
Bitmap Combine(Bitmap d, const Bitmap& s, RasterOp op) {
  Canvas(d).DrawWithOp(0, 0, s, op);
  return d;
}

TEST(RasterOpProperties, LogicalOperationsActAsSetOperationsOnBlueShapes) {
  for (int i = 0; i < 3; ++i) {
    const Bitmap a = Picture(i);
    EXPECT_EQ(Combine(a, a, RasterOp::SrcInvert).CountNot(kBlack), 0) << "X XOR X, picture " << i;
    EXPECT_EQ(Combine(Combine(a, a, RasterOp::DstInvert), a, RasterOp::DstInvert), a)
        << "NOT NOT X, picture " << i;
    // All ordered pairs are tried, including a picture with itself, where AND and OR must both
    // give the same shape back.
    for (int j = 0; j < 3; ++j) {
      const Bitmap b = Picture(j);
      const Bitmap both = Combine(a, b, RasterOp::SrcAnd);
      const Bitmap either = Combine(a, b, RasterOp::SrcPaint);
      EXPECT_EQ(either, Combine(b, a, RasterOp::SrcPaint)) << "OR in both orders " << i << j;
      for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
          const bool in_a = a.PixelAt(x, y) == kBlue, in_b = b.PixelAt(x, y) == kBlue;
          ASSERT_EQ(both.PixelAt(x, y) == kBlue, in_a && in_b) << "AND at " << x << "," << y;
          ASSERT_EQ(either.PixelAt(x, y) == kBlue, in_a || in_b) << "OR at " << x << "," << y;
        }
      // NOT: invert, OR the shape, invert again = the picture without the shape.
      Bitmap cut = a;
      // NOT(NOT a OR b) equals a AND NOT b. A pixel 0x0000FF in both pictures goes to 0xFFFF00,
      // 0xFFFFFF and then 0; one that is blue only in a goes to 0xFFFF00, stays so, and returns to
      // 0x0000FF.
      Canvas cc(cut);
      cc.DrawWithOp(0, 0, b, RasterOp::DstInvert);
      cc.DrawWithOp(0, 0, b, RasterOp::SrcPaint);
      cc.DrawWithOp(0, 0, b, RasterOp::DstInvert);
      for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
          ASSERT_EQ(cut.PixelAt(x, y) == kBlue,
                    a.PixelAt(x, y) == kBlue && b.PixelAt(x, y) != kBlue)
              << "NOT at " << x << "," << y;
    }
  }
}

TEST(RasterOpProperties, DrawingABitmapOntoItselfReadsItAsItWas) {
  for (RasterOp op : {RasterOp::SrcCopy, RasterOp::SrcPaint, RasterOp::SrcInvert}) {
    Bitmap self = Picture(0);
    const Bitmap copy = self;
    // The shift is right and down, so source and target overlap. A plain top-down copy would write
    // (3, 2) from (0, 0) and later read that new value as the source of (6, 4).
    Canvas(self).DrawWithOp(3, 2, self, op);
    Bitmap expected = copy;
    Canvas(expected).DrawWithOp(3, 2, copy, op);
    EXPECT_EQ(self, expected) << testsupport::BitmapDiff(expected, self);
  }
}

}  // namespace
