// LineTo and Polygon: segments that leave out their end pixel, polygons that cover their outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "Pictures.h"
#include "raster/Canvas.h"
#include "support/BitmapText.h"

namespace {

using raster::Bitmap;
using raster::Canvas;
using raster::Point;
using rastertest::kBlack;
using rastertest::kBlue;
using rastertest::kWhite;
using rastertest::ShowsPicture;

Bitmap Line(int w, int h, Point a, Point b) {
  Bitmap bitmap(w, h);
  Canvas c(bitmap);
  c.SetPenColor(kBlue);
  c.MoveTo(a.x, a.y);
  c.LineTo(b.x, b.y);
  // The pen must arrive at the end point although that pixel stays unset, so the next segment of a
  // chain starts there and sets it.
  EXPECT_EQ(c.PenPos(), b);
  return bitmap;
}

struct LineCase {
  const char* name;
  Point a, b;
  std::vector<std::string_view> picture;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LineToTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineToTest, SetsTheStartPixelButNotTheEnd) {
  const LineCase& c = GetParam();
  EXPECT_TRUE(ShowsPicture(Line(6, 4, c.a, c.b), c.picture));
}

// In Steep, x is 1.33 at y = 1 and 1.67 at y = 2, which round to columns 1 and 2. FromOutside must
// show the same pixels as the unclipped diagonal. FarAcross spans 2^32 - 1 columns, a difference
// that overflows an int.
INSTANTIATE_TEST_SUITE_P(
    Segments, LineToTest,
    ::testing::ValuesIn(std::vector<LineCase>{
        {"Right", {0, 1}, {5, 1}, {"......", "#####.", "......", "......"}},
        {"Left", {5, 1}, {0, 1}, {"......", ".#####", "......", "......"}},
        {"Down", {2, 0}, {2, 3}, {"..#...", "..#...", "..#...", "......"}},
        {"Diagonal", {0, 0}, {3, 3}, {"#.....", ".#....", "..#...", "......"}},
        // Exact halves at x = 1 and x = 3 go to the smaller y, in both directions.
        {"TiesForward", {0, 0}, {4, 2}, {"##....", "..##..", "......", "......"}},
        {"TiesBackward", {4, 2}, {0, 0}, {".#....", "..##..", "....#.", "......"}},
        {"Steep", {1, 0}, {2, 3}, {".#....", ".#....", "..#...", "......"}},
        {"ZeroLength", {3, 2}, {3, 2}, {"......", "......", "......", "......"}},
        {"FromOutside", {-3, -3}, {2, 2}, {"#.....", ".#....", "......", "......"}},
        {"FarAcross", {INT_MIN, 2}, {INT_MAX, 2}, {"......", "......", "######", "......"}},
        {"CornerToCorner",
         {INT_MIN, INT_MIN},
         {INT_MAX, INT_MAX},
         {"#.....", ".#....", "..#...", "...#.."}},
        {"Outside", {-5, -1}, {10, -1}, {"......", "......", "......", "......"}},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// Endpoints on a grid around and inside a small bitmap, also far away: a segment drawn either way
// covers the same pixels once both end pixels are added, and one pixel per step of its longer
// axis.
TEST(LineTo, CoversTheSamePixelsInBothDirections) {
  std::vector<Point> ends;
  for (int y = -2; y <= 9; y += 3)
    for (int x = -3; x <= 12; x += 2) ends.push_back({x, y});
  ends.insert(ends.end(), {{-1000, 3}, {4, 2000}, {-700, -650}, {INT_MAX, 5}, {3, INT_MIN}});
  for (Point a : ends)
    for (Point b : ends) {
      Bitmap forward = Line(10, 8, a, b), backward = Line(10, 8, b, a);
      // Each direction leaves out a different end, so each gets the missing one added. Ends far
      // outside are passed too, and SetPixel has to ignore them.
      forward.SetPixel(b.x, b.y, kBlue);
      backward.SetPixel(a.x, a.y, kBlue);
      ASSERT_EQ(forward, backward)
          << "(" << a.x << "," << a.y << ") - (" << b.x << "," << b.y << ")\n"
          << testsupport::BitmapDiff(forward, backward);
      // Clipping removes pixels, so the count holds only with both ends inside: (1, 1) to (5, 4)
      // takes 4 steps and 5 pixels. The condition also keeps the int subtractions below away from
      // the far points, where they would overflow.
      const bool inside = Bitmap(10, 8).Contains(a.x, a.y) && Bitmap(10, 8).Contains(b.x, b.y);
      if (inside && !(a == b)) {
        ASSERT_EQ(forward.CountNot(kBlack), std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) + 1)
            << "(" << a.x << "," << a.y << ") - (" << b.x << "," << b.y << ")";
      }
    }
}

// A closed polygon, tested exactly: a point on an edge counts as inside, otherwise even-odd.
bool InClosedPolygon(std::span<const Point> p, long long x, long long y) {
  bool odd = false;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Point a = p[i], b = p[(i + 1) % p.size()];
    // Zero means the point is on the line through a and b; the range checks below narrow that to
    // the edge itself. The differences of the corners are taken in int, so this helper suits only
    // moderate coordinates.
    const long long cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
    if (cross == 0 && std::min(a.x, b.x) <= x && x <= std::max(a.x, b.x) &&
        std::min(a.y, b.y) <= y && y <= std::max(a.y, b.y))
      return true;
    // An end exactly on the row counts as not beyond it, so a corner shared by two edges is not
    // counted twice: at y = 4, the edge from 0 to 4 is skipped and the one from 4 to 8 counts.
    // Horizontal edges never pass.
    if ((a.y > y) != (b.y > y)) {
      // x of the crossing compared without division: the sign of cross decides the side.
      const bool right_of_point = (b.y > a.y) ? cross < 0 : cross > 0;
      // The crossings counted are those at a smaller x than the point: for the edge (0, 0) to (0,
      // 4) and the point (3, 2), cross is -12. For a closed polygon the number on either side has
      // the same parity.
      if (right_of_point) odd = !odd;
    }
  }
  return odd;
}

struct PolygonCase {
  const char* name;
  std::vector<Point> points;
};
void PrintTo(const PolygonCase& c, std::ostream* os) { *os << c.name; }

class PolygonTest : public ::testing::TestWithParam<PolygonCase> {};

// Filled and outlined, the polygon covers every pixel whose centre lies in the closed polygon;
// the fill stays inside it; the outline is the set of its closed edges, the same with or without
// the brush.
TEST_P(PolygonTest, CoversItsClosedOutlineAndFillsOnlyInside) {
  const std::vector<Point>& pts = GetParam().points;
  Bitmap filled(32, 24), outline(32, 24), edges(32, 24);
  Canvas f(filled), o(outline), e(edges);
  f.SetPenColor(kBlue);
  f.SetBrushColor(kWhite);
  f.Polygon(pts);
  o.SetPenColor(kBlue);
  o.SetBrushClear();
  o.Polygon(pts);
  e.SetPenColor(kBlue);
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const Point a = pts[i], b = pts[(i + 1) % pts.size()];
    e.MoveTo(a.x, a.y);
    e.LineTo(b.x, b.y);
    // LineTo leaves out the end pixel, and the last edge returns to the first point, so adding
    // each end gives closed edges.
    edges.SetPixel(b.x, b.y, kBlue);
  }
  const std::string picture = rastertest::Text(filled);
  EXPECT_EQ(outline, edges) << testsupport::BitmapDiff(edges, outline);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 32; ++x) {
      const raster::Pixel p = filled.PixelAt(x, y);
      // The check runs one way only: rounding can put an outline pixel slightly outside the exact
      // polygon, so blue pixels there are accepted. White ones are not.
      if (InClosedPolygon(pts, x, y)) {
        ASSERT_NE(p, kBlack) << "gap at " << x << ", " << y << "\n" << picture;
      }
      if (p == kWhite) {
        ASSERT_TRUE(InClosedPolygon(pts, x, y)) << "fill outside at " << x << ", " << y << "\n"
                                                << picture;
      }
      // The fill must neither paint over the outline nor add pen pixels to it.
      ASSERT_EQ(p == kBlue, outline.PixelAt(x, y) == kBlue)
          << "outline differs at " << x << ", " << y << "\n"
          << picture;
    }
}

// Cross has edges along pixel rows and columns, Star and Concave have rows with several separate
// spans, and RepeatedPoints has edges of zero length.
INSTANTIATE_TEST_SUITE_P(Shapes, PolygonTest,
                         ::testing::ValuesIn(std::vector<PolygonCase>{
                             {"Triangle", {{1, 20}, {30, 20}, {15, 2}}},
                             {"ThinTriangle", {{0, 0}, {31, 3}, {5, 1}}},
                             {"CounterClockwise", {{2, 2}, {3, 21}, {29, 12}}},
                             {"Cross",
                              {{2, 8},
                               {10, 8},
                               {10, 1},
                               {18, 1},
                               {18, 8},
                               {26, 8},
                               {26, 15},
                               {18, 15},
                               {18, 22},
                               {10, 22},
                               {10, 15},
                               {2, 15}}},
                             {"Star",
                              {{1, 8},
                               {11, 8},
                               {15, 0},
                               {19, 8},
                               {30, 8},
                               {21, 13},
                               {25, 23},
                               {15, 17},
                               {6, 23},
                               {9, 13}}},
                             {"Concave", {{1, 1}, {30, 1}, {30, 22}, {16, 6}, {1, 22}}},
                             {"PartlyOutside", {{-10, -5}, {40, 3}, {12, 30}}},
                             {"TwoPoints", {{3, 3}, {20, 9}}},
                             {"RepeatedPoints", {{4, 4}, {4, 4}, {20, 4}, {20, 4}, {12, 18}}},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Polygon, ARectanglesCornersGiveTheRectangleOneLargerEachWay) {
  for (auto [l, t, r, b] : {std::array{1, 1, 5, 4}, {-2, -3, 3, 2}, {0, 0, 7, 5}, {2, 1, 3, 4}}) {
    Bitmap poly(8, 6), rect(8, 6);
    Canvas pc(poly), rc(rect);
    for (Canvas* c : {&pc, &rc}) {
      c->SetPenColor(kBlue);
      c->SetBrushColor(kWhite);
    }
    const Point corners[] = {{l, t}, {r, t}, {r, b}, {l, b}};
    pc.Polygon(corners);
    // The polygon includes its right and bottom corners while Rectangle excludes those sides:
    // corners 1 and 5 cover columns 1 to 5, which needs right = 6.
    rc.Rectangle(l, t, r + 1, b + 1);
    EXPECT_EQ(poly, rect) << l << "," << t << "," << r << "," << b << "\n"
                          << testsupport::BitmapDiff(rect, poly);
  }
}

TEST(Polygon, DegenerateAndHugeInputsAreSafe) {
  Bitmap b(6, 4);
  Canvas c(b);
  c.SetPenColor(kBlue);
  c.Polygon({});
  const Point one[] = {{2, 2}};
  c.Polygon(one);
  EXPECT_EQ(b.CountNot(kBlack), 0) << "fewer than two points draw nothing";

  const Point same[] = {{2, 1}, {2, 1}, {2, 1}};
  // Three equal points pass the minimum of two and leave a single pen pixel.
  c.Polygon(same);
  EXPECT_TRUE(ShowsPicture(b, {"......", "..#...", "......", "......"}));

  Bitmap all(6, 4);
  Canvas ca(all);
  ca.SetBrushColor(kWhite);
  const Point huge[] = {
      {INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
  // The outline lies far off the bitmap, so only fill shows. Products of two such spans come near
  // 2^64 and do not fit a signed 64-bit integer.
  ca.Polygon(huge);
  EXPECT_EQ(all.CountNot(kWhite), 0);
  // Edges with slopes near 3 / 2^32: at x = 0 the sloped edge passes y = 1.5000000003.
  const Point sliver[] = {{INT_MIN, 0}, {INT_MAX, 3}, {INT_MIN, 3}};
  // The exact edge lies just beyond the half, so it must round to row 2; a calculation that lost
  // the small remainder would see a tie and pick row 1. Rows 0 and 1 keep the white of the
  // previous polygon.
  ca.SetPenColor(kBlue);
  ca.SetBrushColor(kBlue);
  ca.Polygon(sliver);
  EXPECT_TRUE(ShowsPicture(all, {"wwwwww", "wwwwww", "######", "######"}));
}

}  // namespace
