/*
 * Pins the geometry of the five shapes in three layers: corner points, drawn pixels and finished
 * glyphs. Corner lists are compared with worked tables, so a change in rounding shows up as a
 * wrong coordinate. Drawing is then judged by counting and comparing pixels on small in-memory
 * bitmaps, which start black unless given another colour, so any other value means something was
 * drawn. Glyphs are compared with the same drawing call made by hand, so they rely on the drawing
 * tests for correctness. Each test builds its own bitmaps and shares no state with the others.
 */
#include "logic/Shapes.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/BitmapText.h"

namespace {

using figuron::DrawShape;
using figuron::MakeShapeGlyph;
using figuron::ShapeKind;
using figuron::ShapePoints;
using raster::Bitmap;
using raster::Canvas;
using raster::Point;

constexpr raster::Pixel kBlack = 0x000000, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// One row of the table. The size serves as both width and height, and an empty point list means
// the kind has no corners to give.
struct PointsCase {
  const char* name;
  ShapeKind kind;
  int size, left, top;
  std::vector<Point> points;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PointsCase. Failures then show the case's name instead of its raw bytes.
void PrintTo(const PointsCase& c, std::ostream* os) { *os << c.name; }

class ShapePointsTest : public ::testing::TestWithParam<PointsCase> {};

TEST_P(ShapePointsTest, GivesTheWorkedPoints) {
  const PointsCase& c = GetParam();
  const std::vector<Point> got = ShapePoints(c.kind, c.size, c.size, c.left, c.top);
  // Has to be fatal: the loop below indexes the expected points by the length of the actual ones.
  // The comparison goes index by index, so the order of the corners counts as well as their
  // positions.
  ASSERT_EQ(got.size(), c.points.size());
  for (std::size_t i = 0; i < got.size(); ++i)
    EXPECT_EQ(got[i], c.points[i])
        << "point " << i + 1 << " is (" << got[i].x << ", " << got[i].y << "), expected ("
        << c.points[i].x << ", " << c.points[i].y << ")";
}

// The numbers show where division truncates. For the cross of size 200 the inner edges lie at 200
// div 3 = 66 and 400 div 3 = 133; doubling 66 would give 132. The lambda at the end turns each
// name into part of a test name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Tables, ShapePointsTest,
    ::testing::ValuesIn(std::vector<PointsCase>{
        {"StampTriangle", figuron::skTriangle, 200, 0, 0, {{0, 185}, {200, 185}, {100, 14}}},
        {"StampCross",
         figuron::skCross,
         200,
         0,
         0,
         {{0, 66},
          {66, 66},
          {66, 0},
          {133, 0},
          {133, 66},
          {200, 66},
          {200, 133},
          {133, 133},
          {133, 200},
          {66, 200},
          {66, 133},
          {0, 133}}},
        {"StampStar",
         figuron::skStar,
         200,
         0,
         0,
         {{0, 76},
          {75, 76},
          {100, 5},
          {125, 76},
          {200, 76},
          {138, 122},
          {160, 195},
          {100, 150},
          {40, 195},
          {61, 122}}},
        {"GlyphTriangle", figuron::skTriangle, 30, 10, 10, {{10, 37}, {40, 37}, {25, 12}}},
        {"GlyphCross",
         figuron::skCross,
         30,
         10,
         10,
         {{10, 20},
          {20, 20},
          {20, 10},
          {30, 10},
          {30, 20},
          {40, 20},
          {40, 30},
          {30, 30},
          {30, 40},
          {20, 40},
          {20, 30},
          {10, 30}}},
        {"GlyphStar",
         figuron::skStar,
         30,
         10,
         10,
         {{10, 21},
          {21, 21},
          {25, 10},
          {28, 21},
          {40, 21},
          {30, 28},
          {34, 39},
          {25, 32},
          {16, 39},
          {19, 28}}},
        // Offsets come from the size alone: a negative corner only shifts them.
        {"ShiftedTriangle", figuron::skTriangle, 200, -100, -7, {{-100, 178}, {100, 178}, {0, 7}}},
        {"Square", figuron::skSquare, 200, 0, 0, {}},
        {"Circle", figuron::skCircle, 200, 0, 0, {}},
        {"KindZero", figuron::skNone, 200, 0, 0, {}},
        {"KindSix", ShapeKind(6), 200, 0, 0, {}},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShapePoints, ProductsAreTakenBeforeDividingEvenForHugeSizes) {
  // 39 * H overflows 32 bits for this H; the star's feet still lie at 39 * H div 40.
  const int h = 2000000000;
  // 39 * 2000000000 is 78000000000, far above INT_MAX, so the product needs a wider type, though
  // the quotient 1950000000 fits an int again. Index 6 is a foot of the star and index 2 its top
  // point, as in the tables above.
  const std::vector<Point> star = ShapePoints(figuron::skStar, 40, h, 0, 0);
  EXPECT_EQ(star[6].y, 1950000000);
  EXPECT_EQ(star[2].y, 50000000);
}

// A 200 x 200 stamp in a bitmap of its size, filled and outlined in blue.
Bitmap Stamp(ShapeKind kind, int size = 200) {
  // The size sets only the canvas; the box drawn below stays 200 x 200. With 202 the column and
  // row at index 200 become visible, plus one more of each that should stay black.
  Bitmap b(size, size);
  Canvas c(b);
  c.SetPenColor(kBlue);
  c.SetBrushColor(kBlue);
  DrawShape(c, 200, 200, 0, 0, kind);
  return b;
}

TEST(DrawShape, StampsCoverTheirKnownNumberOfPixels) {
  // Corners at coordinate 200 lie one pixel past the box, and a 200-pixel bitmap cuts them off.
  // The triangle loses its corner at (200, 185) and the star its tip at (200, 76), one pixel each.
  // The cross loses two arm ends, each covering 66 to 133 inclusive, which is 68 pixels.
  const struct {
    ShapeKind kind;
    long long pixels, unclipped;  // in 200 x 200, and with the column and row beyond it
  } cases[] = {{figuron::skSquare, 40000, 40000},
               {figuron::skCircle, 31492, 31492},
               {figuron::skTriangle, 17371, 17372},
               {figuron::skCross, 22576, 22576 + 68 + 68},
               {figuron::skStar, 12962, 12963}};
  for (const auto& c : cases) {
    EXPECT_EQ(Stamp(c.kind).CountNot(kBlack), c.pixels) << "kind " << c.kind;
    EXPECT_EQ(Stamp(c.kind, 202).CountNot(kBlack), c.unclipped) << "kind " << c.kind;
  }
}

TEST(DrawShape, SquareCoversExactlyItsBoxAndCircleTouchesAllFourSides) {
  const Bitmap square = Stamp(figuron::skSquare, 202);
  for (int y = 0; y < 202; ++y)
    for (int x = 0; x < 202; ++x)
      ASSERT_EQ(square.PixelAt(x, y) == kBlue, x < 200 && y < 200) << x << ", " << y;

  const Bitmap circle = Stamp(figuron::skCircle);
  int top = 0, bottom = 0, left = 0, right = 0;
  for (int i = 0; i < 200; ++i) {
    top += circle.PixelAt(i, 0) == kBlue;
    bottom += circle.PixelAt(i, 199) == kBlue;
    left += circle.PixelAt(0, i) == kBlue;
    right += circle.PixelAt(199, i) == kBlue;
  }
  EXPECT_GT(top, 0);
  EXPECT_EQ(top, bottom);
  EXPECT_EQ(top, left);
  EXPECT_EQ(top, right);
  // These two pixels are each other's image under a half turn of the 200-pixel box: 199 - 99 = 100
  // and 199 - 0 = 199.
  EXPECT_EQ(circle.PixelAt(99, 0), kBlue);
  EXPECT_EQ(circle.PixelAt(100, 199), kBlue);
}

TEST(DrawShape, PolygonsReachTheColumnAndRowBeyondTheBox) {
  for (ShapeKind kind : {figuron::skTriangle, figuron::skCross, figuron::skStar}) {
    const Bitmap b = Stamp(kind, 202);
    bool column = false, row = false;
    for (int i = 0; i < 202; ++i) {
      column = column || b.PixelAt(200, i) == kBlue;
      row = row || b.PixelAt(i, 200) == kBlue;
      ASSERT_EQ(b.PixelAt(201, i), kBlack);
      ASSERT_EQ(b.PixelAt(i, 201), kBlack);
    }
    EXPECT_TRUE(column) << "kind " << kind;
    // Only the cross has corners at y = 200; the triangle's base lies at 185 and the star's feet
    // at 195.
    EXPECT_EQ(row, kind == figuron::skCross) << "kind " << kind;
  }
}

TEST(DrawShape, KindsOutsideOneToFiveDrawNothing) {
  for (int kind : {0, 6, -1, INT_MAX})
    EXPECT_EQ(Stamp(ShapeKind(kind)).CountNot(kBlack), 0) << kind;
}

// With a clear brush every kind draws its outline in the pen colour and keeps the inside; the
// outline is the same as that of the filled shape.
TEST(DrawShape, ClearBrushDrawsOnlyTheOutline) {
  for (const ShapeKind kind : figuron::kShapeKinds) {
    // The different backgrounds keep three areas apart in the filled picture: black outside, blue
    // outline, white inside. The box ends at 53 across and 45 down, so nothing is clipped.
    Bitmap filled(60, 60), outline(60, 60, kWhite);
    Canvas f(filled), o(outline);
    f.SetPenColor(kBlue);
    f.SetBrushColor(kWhite);
    o.SetPenColor(kBlue);
    o.SetBrushClear();
    DrawShape(f, 50, 40, 3, 5, kind);
    DrawShape(o, 50, 40, 3, 5, kind);
    EXPECT_EQ(o.PenColor(), kBlue);
    EXPECT_TRUE(o.BrushClear()) << "the brush is left as it was";
    long long inside = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x) {
        ASSERT_EQ(filled.PixelAt(x, y) == kBlue, outline.PixelAt(x, y) == kBlue)
            << "kind " << kind << " at " << x << ", " << y << "\n"
            << testsupport::BitmapText(outline, 0, 0, 60, 60);
        inside += filled.PixelAt(x, y) == kWhite;
      }
    EXPECT_GT(inside, 0) << "kind " << kind;
    // The loop compares only blue with not blue. This count also catches stray pixels of another
    // colour in the outline picture.
    EXPECT_EQ(outline.CountNot(kWhite), filled.CountNot(kBlack) - inside) << "kind " << kind;
  }
}

// A box partly outside the canvas draws the visible part of the same shape; nothing wraps.
TEST(DrawShape, NegativeCornersClipTheSameShape) {
  for (const ShapeKind kind : figuron::kShapeKinds) {
    // 201 pixels keep the extra column and row of the polygons, which a shifted box can bring into
    // view.
    const Bitmap whole = Stamp(kind, 201);
    for (auto [l, t] : {std::pair{-100, -100}, {-150, 30}, {20, -199}, {-199, -199}}) {
      Bitmap part(150, 150);
      Canvas c(part);
      c.SetPenColor(kBlue);
      c.SetBrushColor(kBlue);
      DrawShape(c, 200, 200, l, t, kind);
      // Pixel (0, 0) with corner (-100, -100) must equal pixel (100, 100) of the whole stamp. Some
      // lookups leave that stamp, such as x = 149 giving 249, and the comparison relies on those
      // reading as black.
      for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 150; ++x)
          ASSERT_EQ(part.PixelAt(x, y), whole.PixelAt(x - l, y - t))
              << "kind " << kind << " at (" << l << ", " << t << "), pixel " << x << ", " << y;
    }
  }
}

TEST(DrawShape, RejectsBoxesWithoutSizeOrBeyondTheCoordinates) {
  Bitmap b(10, 10);
  Canvas c(b);
  EXPECT_THROW(DrawShape(c, 0, 10, 0, 0, figuron::skSquare), std::invalid_argument);
  EXPECT_THROW(DrawShape(c, 10, -5, 0, 0, figuron::skTriangle), std::invalid_argument);
  // The far edge, corner plus size, must fit an int. INT_MAX - 199 + 200 is one too many, while
  // INT_MAX - 200 + 200 is exactly INT_MAX and is accepted below.
  EXPECT_THROW(DrawShape(c, 200, 200, INT_MAX - 100, 0, figuron::skCross), std::out_of_range);
  EXPECT_THROW(ShapePoints(figuron::skStar, 200, 200, 0, INT_MAX - 199), std::out_of_range);
  EXPECT_NO_THROW(DrawShape(c, 200, 200, INT_MAX - 200, INT_MAX - 200, figuron::skCircle));
  EXPECT_NO_THROW(DrawShape(c, 200, 200, INT_MIN, INT_MIN, figuron::skStar));
  EXPECT_NO_THROW(DrawShape(c, 0, 0, 0, 0, figuron::skNone))
      << "no shape draws nothing before any check";
  // Neither the rejected calls nor the accepted boxes far off the canvas may leave a pixel behind.
  EXPECT_EQ(b.CountNot(kBlack), 0);
}

TEST(MakeShapeGlyph, IsTheBlueShapeOnWhiteWithWhiteTransparent) {
  for (const ShapeKind kind : figuron::kShapeKinds) {
    const Bitmap glyph = MakeShapeGlyph(kind);
    ASSERT_EQ(glyph.Width(), 50);
    ASSERT_EQ(glyph.Height(), 50);
    EXPECT_TRUE(glyph.Transparent());
    EXPECT_EQ(glyph.TransparentColor(), kWhite);
    Bitmap expected(50, 50, kWhite);
    Canvas c(expected);
    c.SetPenColor(kBlue);
    c.SetBrushColor(kBlue);
    DrawShape(c, 30, 30, 10, 10, kind);
    EXPECT_TRUE(glyph == expected) << "kind " << kind << "\n"
                                   << testsupport::BitmapDiff(expected, glyph);
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 50; ++x)
        if (x < 10 || y < 10 || x > 40 || y > 40) {
          ASSERT_EQ(glyph.PixelAt(x, y), kWhite) << "kind " << kind << " at " << x << ", " << y;
        }
  }
  EXPECT_EQ(MakeShapeGlyph(figuron::skNone).CountNot(kWhite), 0);
}

TEST(MakeShapeGlyph, TriangleApexLiesTwoRowsBelowTheTop) {
  const Bitmap glyph = MakeShapeGlyph(figuron::skTriangle);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 50; ++x) ASSERT_EQ(glyph.PixelAt(x, y), kWhite) << x << ", " << y;
  // The box starts at row 10 and the apex offset for size 30 is 2, hence row 12. The white
  // neighbours show that the tip is a single pixel wide.
  EXPECT_EQ(glyph.PixelAt(25, 12), kBlue);
  EXPECT_EQ(glyph.PixelAt(24, 12), kWhite);
  EXPECT_EQ(glyph.PixelAt(26, 12), kWhite);
}

}  // namespace
