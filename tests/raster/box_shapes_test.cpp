// Rectangle, Ellipse and RoundRect: the shapes drawn row by row inside a box.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "Pictures.h"
#include "raster/Canvas.h"
#include "support/BitmapText.h"

namespace {

using raster::Bitmap;
using raster::Canvas;
using rastertest::kBlack;
using rastertest::kBlue;
using rastertest::kWhite;
using rastertest::ShowsPicture;

// Pen blue, brush white, on black.
struct Sheet {
  // Members are built in the order they are declared, and canvas takes bitmap in its constructor,
  // so bitmap has to come first.
  Bitmap bitmap;
  Canvas canvas;
  Sheet(int w, int h) : bitmap(w, h), canvas(bitmap) {
    canvas.SetPenColor(kBlue);
    canvas.SetBrushColor(kWhite);
  }
};

// One box and the picture it must leave. Right and bottom are exclusive: left 1 and right 5 cover
// columns 1 to 4. The picture has one string per bitmap row, with '#' for blue, 'w' for white and
// '.' for black.
struct BoxCase {
  const char* name;
  int left, top, right, bottom;
  std::vector<std::string_view> picture;
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class RectangleTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(RectangleTest, OutlinesTheOuterRingAndFillsInside) {
  const BoxCase& c = GetParam();
  Sheet s(6, 5);
  s.canvas.Rectangle(c.left, c.top, c.right, c.bottom);
  EXPECT_TRUE(ShowsPicture(s.bitmap, c.picture));
}

// NegativeCorner has its left and top edges off the sheet, so only the right edge in column 2 and
// the bottom edge in row 2 show. TwoWide covers columns 1 and 2, both outline, with nothing left
// to fill. Huge is 2^32 - 1 wide, more than an int holds, so its width must not be computed as an
// int.
INSTANTIATE_TEST_SUITE_P(
    Boxes, RectangleTest,
    ::testing::ValuesIn(std::vector<BoxCase>{
        {"Inside", 1, 1, 5, 4, {"......", ".####.", ".#ww#.", ".####.", "......"}},
        {"OnePixel", 2, 2, 3, 3, {"......", "......", "..#...", "......", "......"}},
        {"TwoWide", 1, 0, 3, 4, {".##...", ".##...", ".##...", ".##...", "......"}},
        {"EmptyWidth", 2, 1, 2, 4, {"......", "......", "......", "......", "......"}},
        {"Reversed", 5, 4, 1, 1, {"......", "......", "......", "......", "......"}},
        {"NegativeCorner", -2, -2, 3, 3, {"ww#...", "ww#...", "###...", "......", "......"}},
        {"PastTheEdges", 3, 2, 9, 9, {"......", "......", "...###", "...#ww", "...#ww"}},
        {"Huge",
         INT_MIN,
         INT_MIN,
         INT_MAX,
         INT_MAX,
         {"wwwwww", "wwwwww", "wwwwww", "wwwwww", "wwwwww"}},
        {"HugeRightEdge",
         4,
         INT_MIN,
         INT_MAX,
         2,
         {"....#w", "....##", "......", "......", "......"}},
        {"FarOutside",
         INT_MAX - 5,
         0,
         INT_MAX,
         5,
         {"......", "......", "......", "......", "......"}},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Rectangle, ClearBrushDrawsOnlyTheOutline) {
  Sheet s(5, 4);
  s.bitmap.Fill(kWhite);
  s.canvas.SetPenColor(kBlack);
  s.canvas.SetBrushClear();
  s.canvas.Rectangle(0, 0, 5, 4);
  EXPECT_TRUE(ShowsPicture(s.bitmap, {".....", ".www.", ".www.", "....."}));
}

class EllipseTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(EllipseTest, DrawsTheInscribedEllipse) {
  const BoxCase& c = GetParam();
  // One spare column and row beyond the box: a pixel drawn at x == right or y == bottom would show
  // there. Shifted, with right 4 and bottom 5, gets a 5 x 6 sheet.
  Sheet s(c.right + 1, c.bottom + 1);
  s.canvas.Ellipse(c.left, c.top, c.right, c.bottom);
  EXPECT_TRUE(ShowsPicture(s.bitmap, c.picture));
}

// Even4x4 is Odd3x3 with its middle row and column doubled. A box with a side of one or two pixels
// has no room for fill and comes out as solid pen colour; one of zero width draws nothing.
INSTANTIATE_TEST_SUITE_P(
    SmallBoxes, EllipseTest,
    ::testing::ValuesIn(std::vector<BoxCase>{
        {"Odd3x3", 0, 0, 3, 3, {".#..", "#w#.", ".#..", "...."}},
        {"Even4x4", 0, 0, 4, 4, {".##..", "#ww#.", "#ww#.", ".##..", "....."}},
        {"Wide7x5",
         0,
         0,
         7,
         5,
         {"..###...", "##www##.", "#wwwww#.", "##www##.", "..###...", "........"}},
        {"Flat8x3", 0, 0, 8, 3, {".######..", "#wwwwww#.", ".######..", "........."}},
        {"Tall3x6", 0, 0, 3, 6, {".#..", "#w#.", "#w#.", "#w#.", "#w#.", ".#..", "...."}},
        {"Wide11x6",
         0,
         0,
         11,
         6,
         {"..#######...", ".#wwwwwww#..", "#wwwwwwwww#.", "#wwwwwwwww#.", ".#wwwwwww#..",
          "..#######...", "............"}},
        // An even size doubles the middle row and column of the 9 x 9 circle.
        {"Even10x10",
         0,
         0,
         10,
         10,
         {"...####....", ".##wwww##..", ".#wwwwww#..", "#wwwwwwww#.", "#wwwwwwww#.", "#wwwwwwww#.",
          "#wwwwwwww#.", ".#wwwwww#..", ".##wwww##..", "...####....", "..........."}},
        {"Shifted", 1, 2, 4, 5, {".....", ".....", "..#..", ".#w#.", "..#..", "....."}},
        {"TwoHighIsARectangle", 0, 0, 5, 2, {"#####.", "#####.", "......"}},
        {"TwoWideIsARectangle", 0, 0, 2, 3, {"##.", "##.", "##.", "..."}},
        {"OneByOne", 0, 0, 1, 1, {"#.", ".."}},
        {"Empty", 0, 0, 0, 3, {".", ".", ".", "."}},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// The midpoint circle, stepped over one octant pair from the top in integer arithmetic and
// mirrored; an even size doubles the middle row and column of the next smaller odd one. An
// independent reference for the row-by-row ellipse.
Bitmap SteppedCircle(int size) {
  // Size 10 gives odd 9, r 4 and extra 1. Adding extra to the right and lower halves moves them
  // out by one pixel, and the largest coordinate, 2 * r + extra, is size - 1.
  const int odd = size % 2 == 1 ? size : size - 1, r = (odd - 1) / 2, extra = size - odd;
  Bitmap b(size, size);
  auto plot = [&](int x, int y) {
    for (int px : {r - x, r + x + extra})
      for (int py : {r - y, r + y + extra}) b.SetPixel(px, py, kBlue);
  };
  int x = 0, y = r;
  plot(x, y);
  while (x < y) {  // flat: step x; drop a row when the midpoint below lies outside
    // The midpoint (x + 1, y - 1/2) is scaled by two to stay in integers. With r 4, the step from
    // (1, 4) compares 16 + 49 = 65 with 64, so y drops and (2, 3) comes next. The sum is odd and 4
    // * r * r even, so a tie cannot occur.
    if ((2 * x + 2) * (2 * x + 2) + (2 * y - 1) * (2 * y - 1) > 4 * r * r) --y;
    ++x;
    plot(x, y);
  }
  while (y > 0) {  // steep: step y; move out when the midpoint beside lies inside
    // The midpoint is now (x + 1/2, y - 1). With r 4, (3, 3) gives 49 + 16 = 65 and x stays; then
    // (3, 2) gives 49 + 4 = 53 and x moves out to 4.
    if ((2 * x + 1) * (2 * x + 1) + (2 * y - 2) * (2 * y - 2) <= 4 * r * r) ++x;
    --y;
    plot(x, y);
  }
  return b;
}

TEST(Ellipse, CircleOutlinesAreTheMidpointCircles) {
  for (int size = 3; size <= 120; ++size) {
    Sheet s(size, size);
    s.canvas.SetBrushClear();
    s.canvas.Ellipse(0, 0, size, size);
    const Bitmap want = SteppedCircle(size);
    ASSERT_TRUE(s.bitmap == want) << "circle " << size << "\n"
                                  << testsupport::BitmapDiff(want, s.bitmap);
  }
}

std::string Where(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }

// For every box up to 40 x 40: mirrored in both axes, transposed when width and height swap, the
// extreme pixels on the four sides of the box, one fill span per row strictly inside the outline,
// and an outline without holes (every filled pixel has its four neighbours drawn).
TEST(Ellipse, IsSymmetricTouchesTheBoxAndFillsOneSpanPerRow) {
  for (int w = 3; w <= 40; ++w)
    for (int h = 3; h <= 40; ++h) {
      Sheet s(w, h), t(h, w);
      s.canvas.Ellipse(0, 0, w, h);
      t.canvas.Ellipse(0, 0, h, w);
      const Bitmap& b = s.bitmap;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          ASSERT_EQ(b.PixelAt(x, y), b.PixelAt(w - 1 - x, y)) << Where(w, h) << " left/right";
          ASSERT_EQ(b.PixelAt(x, y), b.PixelAt(x, h - 1 - y)) << Where(w, h) << " top/bottom";
          ASSERT_EQ(b.PixelAt(x, y), t.bitmap.PixelAt(y, x)) << Where(w, h) << " transposed";
          if (b.PixelAt(x, y) == kWhite) {
            // A black neighbour would mean that fill meets background with no pen pixel between
            // them. Diagonal neighbours are left out because the outline may itself step
            // diagonally.
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
              ASSERT_NE(b.PixelAt(x + dx, y + dy), kBlack) << Where(w, h) << " hole at " << x;
          }
        }
      // Top and left are enough, since the mirror checks above carry the result over to the bottom
      // and right.
      bool top = false, left = false;
      for (int x = 0; x < w; ++x) top = top || b.PixelAt(x, 0) == kBlue;
      for (int y = 0; y < h; ++y) left = left || b.PixelAt(0, y) == kBlue;
      EXPECT_TRUE(top && left) << Where(w, h) << " does not touch its box\n" << rastertest::Text(b);
      for (int y = 0; y < h; ++y) {
        const std::string row = testsupport::BitmapText(b, 0, y, w, 1);
        const auto first = row.find('w'), last = row.rfind('w');
        // Rows without fill, such as the first, have no span to check. In the others a second span
        // would show: "#ww#ww#" is cut to "ww#ww", where the '#' fails the test.
        if (first != std::string::npos) {
          ASSERT_EQ(row.substr(first, last - first + 1).find_first_not_of('w'), std::string::npos)
              << Where(w, h) << " row " << y << ": " << row;
        }
      }
    }
}

TEST(Ellipse, ClippedDrawingIsTheSameEllipseMoved) {
  Sheet whole(60, 50);
  whole.canvas.Ellipse(0, 0, 53, 41);
  // The offsets cut the 53 x 41 ellipse on different sides: x = -52 leaves only its last column, y
  // = -40 only its last row, and (10, 12) runs over the right and bottom edges.
  for (auto [x, y] : {std::pair{-20, -15}, {-52, 0}, {0, -40}, {-30, -30}, {10, 12}}) {
    Sheet part(40, 30);
    part.canvas.Ellipse(x, y, x + 53, y + 41);
    // Subtracting the offset leads back to the unmoved ellipse. The result can lie off that sheet,
    // as (-10, -12) does for pixel (0, 0) at offset (10, 12), and the comparison relies on PixelAt
    // giving black there.
    for (int py = 0; py < 30; ++py)
      for (int px = 0; px < 40; ++px)
        ASSERT_EQ(part.bitmap.PixelAt(px, py), whole.bitmap.PixelAt(px - x, py - y))
            << "ellipse moved to " << x << ", " << y << " at pixel " << px << ", " << py;
  }
}

TEST(Ellipse, HugeBoxesAreSafe) {
  Sheet s(501, 434);
  s.canvas.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);  // the bitmap lies deep inside
  EXPECT_EQ(s.bitmap.CountNot(kWhite), 0);

  Sheet flat(50, 10);
  // The box is nine rows high and nearly 2^32 wide, centred near x = 0, so over 50 columns the
  // curve is flat: row 4 is all outline and the rows above it all fill.
  flat.canvas.Ellipse(INT_MIN, -4, INT_MAX, 5);  // rows -4..4: only 0..4 visible
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 50; ++x) {
      const raster::Pixel want = y == 4 ? kBlue : y < 4 ? kWhite : kBlack;
      ASSERT_EQ(flat.bitmap.PixelAt(x, y), want) << x << ", " << y;
    }

  Sheet far(20, 20);
  far.canvas.Ellipse(INT_MAX - 10, INT_MAX - 10, INT_MAX, INT_MAX);
  far.canvas.Ellipse(INT_MIN, INT_MIN, INT_MIN + 10, INT_MIN + 10);
  EXPECT_EQ(far.bitmap.CountNot(kBlack), 0);
}

TEST(RoundRect, FullSizeCornersGiveTheEllipse) {
  const struct {
    int w, h, cw, ch;
  } cases[] = {{40, 40, 40, 40}, {40, 40, 100, 1000}, {7, 9, 7, 9}, {30, 11, INT_MAX, INT_MAX}};
  for (const auto& c : cases) {
    Sheet round(c.w, c.h), ellipse(c.w, c.h);
    // The corner size is limited to the box: 100 x 1000 acts as 40 x 40 on a 40 x 40 box. The four
    // quarters then meet with no straight part between them.
    round.canvas.RoundRect(0, 0, c.w, c.h, c.cw, c.ch);
    ellipse.canvas.Ellipse(0, 0, c.w, c.h);
    EXPECT_EQ(round.bitmap, ellipse.bitmap)
        << c.w << " x " << c.h << " with corners " << c.cw << " x " << c.ch << "\n"
        << testsupport::BitmapDiff(ellipse.bitmap, round.bitmap);
  }
}

TEST(RoundRect, SmallCornersGiveTheRectangle) {
  // A corner ellipse with a side of two or less is itself a full rectangle, so it rounds nothing,
  // even when its other side is 10. Zero and negative sizes must also leave square corners.
  for (auto [cw, ch] : {std::pair{0, 0}, {2, 10}, {10, 2}, {-5, -5}}) {
    Sheet round(12, 8), rect(12, 8);
    round.canvas.RoundRect(1, 1, 11, 7, cw, ch);
    rect.canvas.Rectangle(1, 1, 11, 7);
    EXPECT_EQ(round.bitmap, rect.bitmap) << "corners " << cw << " x " << ch;
  }
}

// The outer rim of a 150 x 40 button face: a pill whose ends are the halves of the corner ellipse.
TEST(RoundRect, PillHasTheCornerEllipsesHalvesAtItsEnds) {
  Sheet pill(150, 40), corner(40, 39);
  pill.canvas.RoundRect(0, 0, 149, 39, 40, 40);  // the height clamps the corner to 40 x 39
  corner.canvas.Ellipse(0, 0, 40, 39);
  // Row 39 lies below both shapes. The corner bitmap has no such row, so PixelAt has to give black
  // for it, matching the untouched last row of the pill.
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 20; ++x) {
      ASSERT_EQ(pill.bitmap.PixelAt(x, y), corner.bitmap.PixelAt(x, y)) << x << ", " << y;
      ASSERT_EQ(pill.bitmap.PixelAt(148 - x, y), corner.bitmap.PixelAt(39 - x, y))
          << x << ", " << y;
    }
    // The right end takes columns 129 to 148, so this loop covers the straight part between the
    // two ends.
    for (int x = 20; x < 129; ++x) {
      const raster::Pixel want = y == 0 || y == 38 ? kBlue : y == 39 ? kBlack : kWhite;
      ASSERT_EQ(pill.bitmap.PixelAt(x, y), want) << x << ", " << y;
    }
    ASSERT_EQ(pill.bitmap.PixelAt(149, y), kBlack) << "column 149 is outside the box";
  }
  EXPECT_EQ(pill.bitmap.PixelAt(0, 19), kBlue);
  EXPECT_EQ(pill.bitmap.PixelAt(148, 19), kBlue);
}

TEST(RoundRect, StretchesTheCornersAlongLongSides) {
  Sheet s(10, 7);
  s.canvas.RoundRect(0, 0, 10, 7, 4, 4);
  EXPECT_TRUE(ShowsPicture(s.bitmap, {".########.",  //
                                      "#wwwwwwww#",  //
                                      "#wwwwwwww#",  //
                                      "#wwwwwwww#",  //
                                      "#wwwwwwww#",  //
                                      "#wwwwwwww#",  //
                                      ".########."}));
  // The 7 x 5 corner ellipse is Wide7x5 from the table above. Its middle column and row are
  // stretched by 12 - 7 = 5 columns and 8 - 5 = 3 rows, so its single middle row appears four
  // times here.
  Sheet t(12, 8);
  t.canvas.SetBrushClear();
  t.canvas.RoundRect(0, 0, 12, 8, 7, 5);
  EXPECT_TRUE(ShowsPicture(t.bitmap, {"..########..",  //
                                      "##........##",  //
                                      "#..........#",  //
                                      "#..........#",  //
                                      "#..........#",  //
                                      "#..........#",  //
                                      "##........##",  //
                                      "..########.."}));
}

}  // namespace
