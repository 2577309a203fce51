#include "controls/LMDProgressFill.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/BitmapImage.h"
#include "platform/SystemColors.h"
#include "support/BitmapText.h"

namespace {

using raster::Bitmap;
using raster::Pixel;

const std::map<Pixel, char> kLegend = {
    {clBtnShadow, 'S'}, {clBtnHighlight, 'H'}, {clBtnFace, '.'}, {clHighlight, '#'}};

// The whole picture of a small fill at 40 %: the lowered 1-pixel ring, then 4 of the 10 inner
// columns filled over the full inner height, the rest in the face colour.
TEST(TLMDProgressFill, DrawsLoweredBevelAndFillFromTheLeft) {
  TLMDProgressFill fill;
  fill.resize(12, 5);
  fill.SetPosition(40);
  const std::string expected =
      "SSSSSSSSSSSH\n"
      "S####......H\n"
      "S####......H\n"
      "S####......H\n"
      "HHHHHHHHHHHH\n";
  EXPECT_EQ(testsupport::BitmapText(GrabBitmap(fill), 0, 0, 12, 5, kLegend), expected);
}

// Filled columns of the splash's fill (433 x 20, inside 431 wide) per position, and positions
// outside the range clamped to its ends.
TEST(TLMDProgressFill, FilledColumnsFollowThePositionClamped) {
  struct Case {
    int position;
    int shown_position;
    int filled;  // 431 * (position - 0) div 100
  };
  const Case cases[] = {{0, 0, 0},       {10, 10, 43},    {50, 50, 215}, {99, 99, 426},
                        {100, 100, 431}, {150, 100, 431}, {-5, 0, 0}};
  TLMDProgressFill fill;
  fill.resize(433, 20);
  for (const Case& c : cases) {
    fill.SetPosition(c.position);
    EXPECT_EQ(fill.Position(), c.shown_position) << "position " << c.position;
    const Bitmap shown = GrabBitmap(fill);
    int filled = 0;
    for (int x = 1; x < 432; ++x) filled += shown.PixelAt(x, 10) == clHighlight;
    EXPECT_EQ(filled, c.filled) << "position " << c.position;
    // The filled part is one block from the left: its last column is filled, the next one not.
    if (c.filled > 0) {
      EXPECT_EQ(shown.PixelAt(c.filled, 10), clHighlight) << c.position;
    }
    if (c.filled < 431) {
      EXPECT_EQ(shown.PixelAt(c.filled + 1, 10), clBtnFace) << c.position;
    }
  }
}

TEST(TLMDProgressFill, RangeWithoutRoomIsRefusedAndANewRangeClampsThePosition) {
  TLMDProgressFill fill;
  for (const auto& [minimum, maximum] : {std::pair{5, 5}, std::pair{10, 0}}) {
    EXPECT_THROW(fill.SetRange(minimum, maximum), std::invalid_argument)
        << minimum << ".." << maximum;
    EXPECT_EQ(fill.Maximum(), 100) << "a refused range leaves the old one";
  }
  fill.SetPosition(80);
  fill.SetRange(-20, 50);
  EXPECT_EQ(fill.Position(), 50);
  fill.resize(72, 4);  // inside 70 wide: -20..50 maps one column per unit
  fill.SetPosition(0);
  EXPECT_EQ(fill.FilledRect(), QRect(1, 1, 20, 2));
}

}  // namespace
