// FillRect and the two flood fills.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Pictures.h"
#include "raster/Canvas.h"

namespace {

using raster::Bitmap;
using raster::Canvas;
using raster::Pixel;
using rastertest::kBlack;
using rastertest::kBlue;
using rastertest::kWhite;
using rastertest::ShowsPicture;

// Reads a picture back from its text form ('.' black, '#' blue, 'w' white).
Bitmap FromText(const std::vector<std::string_view>& rows) {
  Bitmap b(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      b.SetPixel(x, y, rows[y][x] == '#' ? kBlue : rows[y][x] == 'w' ? kWhite : kBlack);
  return b;
}

TEST(FillRect, FillsTheHalfOpenBoxClipped) {
  const struct {
    int l, t, r, b;
    std::vector<std::string_view> picture;
  } cases[] = {
      {1, 1, 4, 3, {".....", ".www.", ".www.", "....."}},
      {-3, -3, 2, 1, {"ww...", ".....", ".....", "....."}},
      {3, 2, INT_MAX, INT_MAX, {".....", ".....", "...ww", "...ww"}},
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, {"wwwww", "wwwww", "wwwww", "wwwww"}},
      {2, 2, 2, 4, {".....", ".....", ".....", "....."}},
      {4, 3, 1, 1, {".....", ".....", ".....", "....."}},
  };
  for (const auto& c : cases) {
    Bitmap b(5, 4);
    Canvas canvas(b);
    canvas.SetBrushColor(kWhite);
    canvas.FillRect(c.l, c.t, c.r, c.b);
    EXPECT_TRUE(ShowsPicture(b, c.picture)) << c.l << "," << c.t << "," << c.r << "," << c.b;
    canvas.SetBrushClear();
    canvas.FillRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_TRUE(ShowsPicture(b, c.picture)) << "a clear brush fills nothing";
  }
}

// A blue ring that parts two black areas; the areas touch only diagonally at the gap in the
// top-right corner, which four-neighbour filling must not cross.
const std::vector<std::string_view> kRing = {
    "......#.",  //
    ".####.#.",  //
    ".#..#.#.",  //
    ".#..#...",  //
    ".####.w.",  //
    "......w.",
};

TEST(FloodFillSurface, FillsTheConnectedAreaOfTheColour) {
  Bitmap b = FromText(kRing);
  Canvas c(b);
  c.SetBrushColor(kWhite);
  c.FloodFillSurface(2, 2, kBlack);  // inside the ring
  EXPECT_TRUE(
      ShowsPicture(b, {"......#.", ".####.#.", ".#ww#.#.", ".#ww#...", ".####.w.", "......w."}));
  c.FloodFillSurface(0, 0, kBlack);  // outside: goes round the ring and the bar
  EXPECT_TRUE(
      ShowsPicture(b, {"wwwwww#w", "w####w#w", "w#ww#w#w", "w#ww#www", "w####www", "wwwwwwww"}));
}

TEST(FloodFillSurface, DoesNothingOffTheColourOutsideOrWithAClearBrush) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    Bitmap b = FromText(kRing);
    Canvas c(b);
    c.SetBrushColor(kWhite);
    if (attempt == 0) c.FloodFillSurface(1, 1, kBlack);  // the seed is blue
    if (attempt == 1) c.FloodFillSurface(-1, 2, kBlack);
    if (attempt == 2) c.FloodFillSurface(INT_MAX, INT_MIN, kBlack);
    if (attempt == 3) {
      c.SetBrushClear();
      c.FloodFillSurface(2, 2, kBlack);
    }
    EXPECT_EQ(b, FromText(kRing)) << "attempt " << attempt;
  }
}

TEST(FloodFillBorder, FillsUpToTheBorderColourOverAnyOther) {
  Bitmap b = FromText(kRing);
  Canvas c(b);
  c.SetBrushColor(kBlue);
  c.FloodFillBorder(7, 5, kBlue);  // outside, over black and white alike
  EXPECT_TRUE(
      ShowsPicture(b, {"########", "########", "##..####", "##..####", "########", "########"}));
}

TEST(FloodFillBorder, EndsWhenTheBrushIsNotTheBorderColour) {
  Bitmap b = FromText(kRing);
  Canvas c(b);
  c.SetBrushColor(kWhite);  // filled pixels still are "not blue": marked, not revisited
  c.FloodFillBorder(0, 5, kBlue);
  EXPECT_TRUE(
      ShowsPicture(b, {"wwwwww#w", "w####w#w", "w#..#w#w", "w#..#www", "w####www", "wwwwwwww"}));
  c.FloodFillBorder(1, 1, kBlue);  // the seed is of the border colour
  c.SetBrushClear();
  c.FloodFillBorder(2, 2, kBlue);
  EXPECT_EQ(b.PixelAt(2, 2), kBlack);
}

// The whole working area, and a comb whose teeth make the fill turn at every column, fill
// completely without recursion.
TEST(FloodFill, FillsTheWholeWorkingAreaAndAComb) {
  Bitmap area(501, 434);
  Canvas c(area);
  c.SetBrushColor(kBlue);
  c.FloodFillSurface(250, 200, kBlack);
  EXPECT_EQ(area.CountNot(kBlue), 0);
  c.SetBrushColor(kWhite);
  c.FloodFillBorder(0, 0, kBlack);
  EXPECT_EQ(area.CountNot(kWhite), 0);

  Bitmap comb(501, 434);
  for (int x = 1; x < 501; x += 2)
    for (int y = x % 4 == 1 ? 0 : 1; y < (x % 4 == 1 ? 433 : 434); ++y) comb.SetPixel(x, y, kBlue);
  Canvas cc(comb);
  cc.SetBrushColor(kWhite);
  cc.FloodFillSurface(0, 0, kBlack);
  EXPECT_EQ(comb.CountNot(kBlue), 501 * 434 - 250 * 433);
  EXPECT_EQ(comb.PixelAt(500, 433), kWhite);
}

}  // namespace
