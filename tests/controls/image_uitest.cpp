/*
 * Checks where a picture lands inside the image control and what then reaches the screen. The
 * placement cases compare the computed rectangle without painting. The painting tests put the
 * control on a red host, grab the host and compare pixels, so red means that nothing of the image
 * covered the spot. The host is declared before its child, so the child is destroyed first and the
 * host never deletes a stack object.
 */
#include "controls/Image.h"

#include <gtest/gtest.h>

#include "ControlHost.h"
#include "platform/BitmapImage.h"
#include "support/BitmapText.h"

namespace {

constexpr raster::Pixel kBehind = raster::Rgb(255, 0, 0);
constexpr raster::Pixel kWhite = raster::Rgb(255, 255, 255);
constexpr raster::Pixel kBlue = raster::Rgb(0, 0, 255);
constexpr raster::Pixel kBlack = raster::Rgb(0, 0, 0);

std::string Text(const raster::Bitmap& b, int left, int top, int w, int h) {
  return testsupport::BitmapText(b, left, top, w, h,
                                 {{kBehind, 'r'}, {kWhite, 'w'}, {kBlue, '#'}, {kBlack, '.'}});
}

struct DestCase {
  const char* name;
  QSize picture, control;
  bool center, proportional;
  QRect expected;
};

class ImageDestRect : public ::testing::TestWithParam<DestCase> {};

TEST_P(ImageDestRect, PlacesThePicture) {
  const DestCase& c = GetParam();
  TImage image;
  image.resize(c.control);
  image.SetCenter(c.center);
  image.SetProportional(c.proportional);
  image.SetPicture(raster::Bitmap(c.picture.width(), c.picture.height()));
  EXPECT_EQ(image.DestRect(), c.expected);
}

// Centring halves the spare space and drops the fraction: (150 - 11) / 2 gives 69. Proportional
// takes the tighter of the two ratios: 200 x 190 fitted by width would be 142 high, over 130, so
// the height decides and the width becomes 200 * 130 / 190 = 136.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageDestRect,
    ::testing::Values(
        DestCase{"TopLeft", {40, 40}, {40, 40}, false, false, {0, 0, 40, 40}},
        DestCase{"Centred", {10, 10}, {150, 130}, true, false, {70, 60, 10, 10}},
        DestCase{"CentredOddRemainder", {11, 12}, {150, 130}, true, false, {69, 59, 11, 12}},
        DestCase{"LargerUnscaledIsCut", {300, 260}, {150, 130}, false, false, {0, 0, 300, 260}},
        DestCase{"ProportionalShrinksWide", {300, 100}, {150, 130}, true, true, {0, 40, 150, 50}},
        DestCase{"ProportionalShrinksTall", {100, 260}, {150, 130}, true, true, {50, 0, 50, 130}},
        DestCase{
            "ProportionalWideStillTooTall", {200, 190}, {150, 130}, false, true, {0, 0, 136, 130}},
        DestCase{"ProportionalExactHalf", {300, 260}, {150, 130}, false, true, {0, 0, 150, 130}},
        DestCase{"ProportionalNeverEnlarges", {20, 10}, {150, 130}, true, true, {65, 60, 20, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

// A 4 x 4 picture: white (bottom-left, so transparent) with a blue diagonal.
raster::Bitmap Diagonal() {
  raster::Bitmap b(4, 4, kWhite);
  // The loop also colours (3, 3), which the next line undoes, so blue stays at (0, 0), (1, 1) and
  // (2, 2).
  for (int i = 0; i < 4; ++i) b.SetPixel(i, i, kBlue);
  b.SetPixel(3, 3, kWhite);  // keep the bottom-right white too
  b.SetPixel(0, 3, kWhite);
  return b;
}

TEST(Image, TransparentSkipsTheBottomLeftColourAndOpaqueShowsIt) {
  for (bool transparent : {true, false}) {
    ControlHost host(6, 6, kBehind);
    TImage image(&host);
    // The 4 x 4 picture covers host pixels 1..4 of a 5 x 5 control. That leaves (5, 5) inside the
    // control but outside the picture, and (0, 0) outside both.
    image.setGeometry(1, 1, 5, 5);
    image.SetTransparent(transparent);
    image.SetPicture(Diagonal());
    const raster::Bitmap shown = GrabBitmap(host);
    const raster::Pixel background = transparent ? kBehind : kWhite;
    EXPECT_EQ(shown.PixelAt(1, 1), kBlue) << Text(shown, 0, 0, 6, 6);
    EXPECT_EQ(shown.PixelAt(3, 3), kBlue) << Text(shown, 0, 0, 6, 6);
    EXPECT_EQ(shown.PixelAt(2, 1), background) << Text(shown, 0, 0, 6, 6);
    // This is the picture's own bottom-left pixel, the one that names the transparent colour.
    EXPECT_EQ(shown.PixelAt(1, 4), background) << Text(shown, 0, 0, 6, 6);
    EXPECT_EQ(shown.PixelAt(5, 5), kBehind) << "outside the picture the parent shows";
    EXPECT_EQ(shown.PixelAt(0, 0), kBehind) << "outside the image the parent shows";
  }
}

TEST(Image, ShrinkingPicksSourcePixelsAndNeverBlends) {
  // Columns alternate blue and black in pairs; halving keeps one of each pair, no mixed colour.
  raster::Bitmap picture(8, 4, kBlack);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x)
      if ((x / 2) % 2 == 0) picture.SetPixel(x, y, kBlue);
  ControlHost host(4, 4, kBehind);
  TImage image(&host);
  image.setGeometry(0, 0, 4, 4);
  image.SetProportional(true);
  image.SetPicture(picture);
  const raster::Bitmap shown = GrabBitmap(host);
  // The width ratio 4 / 8 also halves the height, so the picture fills two rows and the parent
  // shows in the other two.
  const std::string expected = "#.#.\n#.#.\nrrrr\nrrrr\n";
  EXPECT_EQ(Text(shown, 0, 0, 4, 4), expected);
}

TEST(Image, NewPictureShowsOnTheNextPaint) {
  ControlHost host(4, 4, kBehind);
  TImage image(&host);
  image.setGeometry(0, 0, 4, 4);
  image.SetPicture(raster::Bitmap(4, 4, kBlue));
  EXPECT_EQ(GrabBitmap(host).CountNot(kBlue), 0);
  // The second picture is smaller, so blue left over from the first would show around it. Its
  // white must appear too, which holds only while transparency is off by default.
  image.SetPicture(raster::Bitmap(2, 2, kWhite));
  const raster::Bitmap shown = GrabBitmap(host);
  EXPECT_EQ(Text(shown, 0, 0, 4, 4), "wwrr\nwwrr\nrrrr\nrrrr\n");
}

TEST(Image, HintShowsOnlyWithShowHint) {
  TImage image;
  image.SetHint(QStringLiteral("Зелёная лампа"));
  // The hint is set first, so switching ShowHint on has to apply text that is already stored.
  EXPECT_TRUE(image.toolTip().isEmpty());
  image.SetShowHint(true);
  EXPECT_EQ(image.toolTip(), QStringLiteral("Зелёная лампа"));
}

}  // namespace
