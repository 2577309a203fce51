// Target pictures composed from the target table: their pixel counts against the stored figures,
// the worked signature of TEST11, that the pupil can build each one on the working area, and how a
// target is laid into the overlay and the thumbnail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "logic/Colors.h"
#include "logic/Signature.h"
#include "logic/TargetTable.h"
#include "logic/Targets.h"
#include "support/BitmapText.h"
#include "support/PupilMoves.h"

namespace figuron {

// Failure messages name a target by its resource name.
void PrintTo(const TargetPicture& target, std::ostream* os) {
  *os << TargetResourceName(target.task, target.variant);
}

namespace {

using raster::Bitmap;

const std::map<raster::Pixel, char> kLegend{
    {kBlack, '.'}, {kWhite, 'w'}, {kShapeBlue, '#'}, {kOverlay, 'o'}};

TEST(TargetTable, ListsEveryTaskAndVariantInOrder) {
  for (std::size_t i = 0; i < TargetTable.size(); ++i) {
    const TargetPicture& t = TargetTable[i];
    EXPECT_EQ(t.task, static_cast<int>(i) / 5 + 1) << "entry " << i;
    EXPECT_EQ(t.variant, static_cast<int>(i) % 5 + 1) << "entry " << i;
    EXPECT_EQ(&TargetFor(t.task, t.variant), &t);
    EXPECT_EQ(t.stamps[0].operation, okOr) << "entry " << i << " starts with OR onto black";
  }
  EXPECT_EQ(TargetResourceName(2, 3), "TEST23");
  EXPECT_EQ(TargetResourceName(5, 5), "TEST55");
  EXPECT_THROW(TargetFor(0, 1), std::out_of_range);
  EXPECT_THROW(TargetResourceName(1, 6), std::out_of_range);
}

std::string TargetName(const ::testing::TestParamInfo<TargetPicture>& info) {
  return TargetResourceName(info.param.task, info.param.variant);
}

class TargetTest : public ::testing::TestWithParam<TargetPicture> {};

// The composition reproduces the stored figure up to its listed edge pixels: white on black, the
// same size, a black margin of at least 3 pixels (so the bottom-left pixel, the thumbnail's
// transparent colour, is black), and a number of set pixels within the edge pixels of the stored
// count.
TEST_P(TargetTest, ComposesTheStoredFigure) {
  const TargetPicture& target = GetParam();
  const Bitmap figure = ComposeTarget(target);
  ASSERT_EQ(figure.Width(), target.width);
  ASSERT_EQ(figure.Height(), target.height);
  EXPECT_EQ(figure.CountNot(kBlack) + figure.CountNot(kWhite), figure.Width() * figure.Height())
      << "pixels other than black and white";
  int left = figure.Width(), top = figure.Height(), right = -1, bottom = -1;
  for (int y = 0; y < figure.Height(); ++y)
    for (int x = 0; x < figure.Width(); ++x)
      if (figure.PixelAt(x, y) != kBlack) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  EXPECT_GE(std::min({left, top, figure.Width() - 1 - right, figure.Height() - 1 - bottom}), 3)
      << "margins left " << left << ", top " << top << ", right " << figure.Width() - 1 - right
      << ", bottom " << figure.Height() - 1 - bottom;
  EXPECT_LE(std::abs(figure.CountNot(kBlack) - target.setPixels), target.edgePixels)
      << figure.CountNot(kBlack) << " set pixels, the stored figure has " << target.setPixels;
}

using testsupport::kPupilMoves;
using testsupport::PupilMove;

// The pupil builds the target with the hint's steps where the overlay shows it: the picture then
// covers the overlay's figure exactly (or, with a moved stamp, nearly), and its signature matches.
TEST_P(TargetTest, PupilCanBuildItOnTheWorkingArea) {
  TargetPicture steps = GetParam();
  bool moved = false;
  for (const PupilMove& m : kPupilMoves) {
    if (m.task == steps.task && m.variant == steps.variant) {
      steps.stamps[m.stamp].left = m.at.x;
      steps.stamps[m.stamp].top = m.at.y;
      moved = true;
    }
  }
  const Bitmap figure = ComposeTarget(GetParam());
  Bitmap overlay(kWorkAreaWidth, kWorkAreaHeight);
  BuildTargetOverlay(overlay, figure);

  Bitmap picture(kWorkAreaWidth, kWorkAreaHeight, kBlack);
  const raster::Point at = TargetOffset(kWorkAreaWidth, kWorkAreaHeight, steps.width, steps.height);
  StampTarget(picture, steps, at.x, at.y, kShapeBlue);
  EXPECT_TRUE(SignaturesMatch(ComputeShapeSignature(picture), ComputeShapeSignature(figure)));

  if (!moved) {
    Bitmap expected(kWorkAreaWidth, kWorkAreaHeight, kBlack);
    for (int y = 0; y < kWorkAreaHeight; ++y)
      for (int x = 0; x < kWorkAreaWidth; ++x)
        if (overlay.PixelAt(x, y) == kOverlay) expected.SetPixel(x, y, kShapeBlue);
    EXPECT_EQ(picture, expected) << testsupport::BitmapDiff(expected, picture);
  }
}

// The overlay holds the figure centred in the overlay colour and black everywhere else; the
// thumbnail holds it in blue at the target's own size, and is always scaled down to fit 150 x 130.
TEST_P(TargetTest, FillsOverlayAndThumbnail) {
  const TargetPicture& target = GetParam();
  const Bitmap figure = ComposeTarget(target);
  Bitmap overlay(kWorkAreaWidth, kWorkAreaHeight, kShapeBlue);  // leftovers must vanish
  BuildTargetOverlay(overlay, figure);
  const raster::Point at =
      TargetOffset(kWorkAreaWidth, kWorkAreaHeight, target.width, target.height);
  Bitmap expected(kWorkAreaWidth, kWorkAreaHeight, kBlack);
  for (int y = 0; y < target.height; ++y)
    for (int x = 0; x < target.width; ++x)
      if (figure.PixelAt(x, y) == kWhite) expected.SetPixel(at.x + x, at.y + y, kOverlay);
  EXPECT_EQ(overlay, expected) << testsupport::BitmapDiff(expected, overlay);

  const Bitmap thumbnail = MakeTargetThumbnail(figure);
  EXPECT_EQ(thumbnail, ComposeTarget(target, kShapeBlue));
  EXPECT_TRUE(target.width > 150 || target.height > 130) << "thumbnail would not be scaled down";
}

INSTANTIATE_TEST_SUITE_P(AllTargets, TargetTest, ::testing::ValuesIn(TargetTable), TargetName);

// The stored TEST11 has the signature 43890, -8526.2, -4124.8, 43890, -2329.2, 397.3; a composed
// figure stays within 346 of every number of its stored figure.
TEST(TargetSignature, Test11AgreesWithTheStoredFigure) {
  const ShapeSignature stored{43890, -8526.2, -4124.8, 43890, -2329.2, 397.3};
  const ShapeSignature composed = ComputeShapeSignature(ComposeTarget(TargetFor(1, 1)));
  for (int i = 0; i < 6; ++i) {
    EXPECT_LE(std::fabs(composed[i] - stored[i]), 346.0)
        << "entry " << i << ": " << composed[i] << " against " << stored[i];
  }
  EXPECT_TRUE(SignaturesMatch(composed, stored));
}

TEST(TargetOffset, CentresWithTruncatingDivision) {
  struct Case {
    int task, variant;
    raster::Point at;
  };
  const Case cases[] = {{5, 4, {41, 108}}, {5, 5, {213, 76}}, {1, 1, {137, 73}}, {3, 2, {43, 13}}};
  for (const Case& c : cases) {
    const TargetPicture& t = TargetFor(c.task, c.variant);
    const raster::Point at = TargetOffset(kWorkAreaWidth, kWorkAreaHeight, t.width, t.height);
    EXPECT_EQ(at, c.at) << TargetResourceName(c.task, c.variant) << " at (" << at.x << ", " << at.y
                        << ")";
  }
}

// Each overlay pixel is the overlay colour ANDed with the target's pixel: white shows, black and
// blue (a stray pixel of a stored figure) give black.
TEST(BuildTargetOverlay, AndsTheOverlayColourWithTheTarget) {
  Bitmap target(4, 2, kBlack);
  target.SetPixel(0, 0, kWhite);
  target.SetPixel(1, 0, kShapeBlue);
  target.SetPixel(2, 0, raster::Rgb(255, 0, 255));
  target.SetPixel(3, 1, kWhite);
  Bitmap overlay(8, 4, kWhite);
  BuildTargetOverlay(overlay, target);
  const std::string expected =
      "........\n"
      "..o.?...\n"
      ".....o..\n"
      "........\n";
  EXPECT_EQ(testsupport::BitmapText(overlay, 0, 0, 8, 4, kLegend), expected);
  EXPECT_EQ(overlay.PixelAt(4, 1), raster::Rgb(127, 0, 0));
}

}  // namespace
}  // namespace figuron
