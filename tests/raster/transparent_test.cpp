#include <gtest/gtest.h>

#include <climits>
#include <string_view>
#include <vector>

#include "Pictures.h"
#include "raster/Canvas.h"

namespace {

using raster::Bitmap;
using raster::Canvas;
using raster::RasterOp;
using raster::TransparentMode;
using rastertest::kBlack;
using rastertest::kBlue;
using rastertest::kWhite;
using rastertest::ShowsPicture;

// A 3 x 3 sprite: a blue plus on white; its bottom-left pixel is white.
Bitmap Sprite() {
  Bitmap s(3, 3, kWhite);
  for (int i = 0; i < 3; ++i) {
    s.SetPixel(1, i, kBlue);
    s.SetPixel(i, 1, kBlue);
  }
  return s;
}

TEST(DrawTransparent, SkipsExactlyTheTransparentColour) {
  Bitmap dst(5, 4);
  Canvas(dst).DrawTransparent(1, 0, Sprite(), kWhite | 0xFF000000u);  // top byte ignored
  EXPECT_TRUE(ShowsPicture(dst, {"..#..",                             //
                                 ".###.",                             //
                                 "..#..",                             //
                                 "....."}));
  Bitmap other(5, 4);
  Canvas(other).DrawTransparent(1, 0, Sprite(), 0xFFFFFE);  // a near colour is drawn
  EXPECT_TRUE(ShowsPicture(other, {".w#w.",                 //
                                   ".###.",                 //
                                   ".w#w.",                 //
                                   "....."}));
}

TEST(DrawTransparent, IsClippedAtAnyOffset) {
  const struct {
    int x, y;
    std::vector<std::string_view> picture;
  } cases[] = {
      {-1, -1, {"##..", "#...", "...."}},
      {2, 1, {"....", "...#", "..##"}},
      {-2, 0, {"....", "#...", "...."}},
      {4, 0, {"....", "....", "...."}},
      {INT_MIN, INT_MAX, {"....", "....", "...."}},
  };
  for (const auto& c : cases) {
    Bitmap dst(4, 3);
    Canvas(dst).DrawTransparent(c.x, c.y, Sprite(), kWhite);
    EXPECT_TRUE(ShowsPicture(dst, c.picture)) << "sprite at " << c.x << ", " << c.y;
  }
}

// Draw uses the bitmap's own settings: transparent with the bottom-left pixel's colour (Auto) or
// a fixed colour, otherwise opaque with the canvas's copy mode.
TEST(Draw, FollowsTheSourcesTransparencyAndTheCopyMode) {
  Bitmap sprite = Sprite();
  sprite.SetPixel(0, 2, kBlack);  // bottom-left now black: Auto skips black
  Bitmap dst(3, 3, kWhite);
  Canvas canvas(dst);

  canvas.Draw(0, 0, sprite);  // not transparent: plain copy
  EXPECT_EQ(dst, sprite);

  dst.Fill(kBlue);
  sprite.SetTransparent(true);
  EXPECT_EQ(sprite.TransparentColor(), kBlack);
  canvas.Draw(0, 0, sprite);  // black skipped: the bottom-left stays blue
  EXPECT_TRUE(ShowsPicture(dst, {"w#w", "###", "##w"}));

  dst.Fill(kBlack);
  sprite.SetTransparentColor(kWhite);
  EXPECT_EQ(sprite.GetTransparentMode(), TransparentMode::Fixed);
  canvas.Draw(0, 0, sprite);  // white skipped, black drawn
  EXPECT_TRUE(ShowsPicture(dst, {".#.", "###", ".#."}));

  sprite.SetTransparent(false);
  dst.Fill(kWhite);
  canvas.SetCopyMode(RasterOp::SrcAnd);
  canvas.Draw(0, 0, sprite);
  EXPECT_TRUE(ShowsPicture(dst, {"w#w", "###", ".#w"}));
}

}  // namespace
