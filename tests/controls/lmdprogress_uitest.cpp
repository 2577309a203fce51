/*
 * Checks the segmented meter's geometry, colours, repainting and limits. The value decides how
 * many segments are filled, and for those the colour handler may replace the proposed bar colour.
 * Tests grab the widget and compare either the whole picture or the pixel at a segment's centre,
 * and they also use the handler as a probe, since its calls reveal when and for which segments the
 * meter paints.
 */
#include "controls/LMDProgress.h"

#include <gtest/gtest.h>

#include <QTest>
#include <stdexcept>
#include <vector>

#include "platform/BitmapImage.h"
#include "platform/SystemColors.h"
#include "support/BitmapText.h"

namespace {

using raster::Bitmap;
using raster::Pixel;
using raster::Rgb;

constexpr Pixel kRed = Rgb(255, 0, 0);
constexpr Pixel kLime = Rgb(0, 255, 0);
constexpr Pixel kYellow = Rgb(255, 255, 0);

Bitmap Grab(QWidget& w) { return FromQImage(w.grab().toImage()); }

// The whole picture of a small meter: 3 segments in 23 x 10, every one filled, the handler
// recolouring the first two. Inside the 2-pixel bevel a 2-pixel margin; blocks 3 wide, the last 5.
TEST(TLMDProgress, DrawsBevelGapsAndBlocks) {
  TLMDProgress meter;
  meter.resize(23, 10);
  meter.SetSegments(3);
  meter.SetMaximum(3);
  meter.SetValue(3);
  meter.SetColor(ToQColor(kYellow));
  // The third segment returns the proposed colour, so it shows the default bar colour beside the
  // two replaced ones.
  meter.SetOnGetColor([](int segment, QColor proposed) {
    return segment == 0 ? QColor(255, 0, 0) : segment == 1 ? QColor(0, 255, 0) : proposed;
  });
  const std::map<Pixel, char> legend = {
      {clBtnShadow, 'S'}, {clBtnHighlight, 'H'}, {cl3DDkShadow, 'K'}, {clBtnFace, 'F'},
      {kYellow, 'y'},     {kRed, 'r'},           {kLime, 'g'},        {clActiveCaption, 'B'}};
  // Bevel and margin take 4 pixels from each side, leaving 15 x 2. Two gaps of 2 leave 11, and 11
  // div 3 gives blocks of 3. The last one gets 15 - 2 * (3 + 2) = 5.
  const std::string expected =
      "SSSSSSSSSSSSSSSSSSSSSSH\n"
      "SKKKKKKKKKKKKKKKKKKKKFH\n"
      "SKyyyyyyyyyyyyyyyyyyyFH\n"
      "SKyyyyyyyyyyyyyyyyyyyFH\n"
      "SKyyrrryygggyyBBBBByyFH\n"
      "SKyyrrryygggyyBBBBByyFH\n"
      "SKyyyyyyyyyyyyyyyyyyyFH\n"
      "SKyyyyyyyyyyyyyyyyyyyFH\n"
      "SFFFFFFFFFFFFFFFFFFFFFH\n"
      "HHHHHHHHHHHHHHHHHHHHHHH\n";
  const Bitmap shot = Grab(meter);
  EXPECT_EQ(testsupport::BitmapText(shot, 0, 0, 23, 10, legend), expected);
}

// Value and handler against the colour at each segment's centre and the handler's calls.
struct ColourCase {
  const char* name;
  int maximum;
  int value;
  bool handler;             // the handler answers kHandlerColours[segment]
  std::vector<Pixel> want;  // colour at each of the five segments' centres
};

// GoogleTest picks this overload to print the parameter, so a failure shows the case name instead
// of raw bytes.
void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

const Pixel kHandlerColours[] = {kRed, kLime, Rgb(1, 2, 3), kRed, Rgb(40, 50, 60)};
constexpr Pixel kBar = clActiveCaption;
constexpr Pixel kBack = clBtnFace;

class ProgressColours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ProgressColours, SegmentCentresShowTheirColour) {
  const ColourCase& c = GetParam();
  TLMDProgress meter;
  meter.resize(615, 40);
  meter.SetMaximum(c.maximum);
  meter.SetValue(c.value);
  std::vector<int> asked;
  if (c.handler)
    meter.SetOnGetColor([&](int segment, QColor proposed) {
      // The handler must be offered the normal bar colour for every segment it is asked about.
      EXPECT_EQ(FromQColor(proposed), kBar) << "segment " << segment;
      asked.push_back(segment);
      return ToQColor(kHandlerColours[segment]);
    });

  const Bitmap shot = Grab(meter);
  int filled = 0;
  for (int segment = 0; segment < 5; ++segment) {
    const QPoint centre = meter.SegmentRect(segment).center();
    EXPECT_EQ(shot.PixelAt(centre.x(), centre.y()), c.want[segment])
        << c.name << ": segment " << segment;
    // Any colour but the background counts as filled, so neither the bar colour nor a handler
    // colour in use may equal kBack.
    if (c.want[segment] != kBack) ++filled;
  }
  if (c.handler) {
    // The order counts too: three filled segments must give exactly 0, 1, 2, and an empty meter no
    // calls. A second paint during the grab would repeat the numbers and fail here.
    std::vector<int> each;
    for (int segment = 0; segment < filled; ++segment) each.push_back(segment);
    EXPECT_EQ(asked, each) << c.name << ": the handler is asked once per filled segment";
  }
}

// Filled segments are value * 5 / maximum, rounded down: 7 * 5 / 10 gives 3 and 1 * 5 / 10 gives
// 0. Test names use the index because the case names contain spaces and punctuation, which
// GoogleTest does not accept.
INSTANTIATE_TEST_SUITE_P(
    TLMDProgress, ProgressColours,
    ::testing::Values(
        ColourCase{"full, no handler", 5, 5, false, {kBar, kBar, kBar, kBar, kBar}},
        ColourCase{"full, handler",
                   5,
                   5,
                   true,
                   {kHandlerColours[0], kHandlerColours[1], kHandlerColours[2], kHandlerColours[3],
                    kHandlerColours[4]}},
        ColourCase{"three of five", 5, 3, true, {kRed, kLime, Rgb(1, 2, 3), kBack, kBack}},
        ColourCase{"empty", 5, 0, true, {kBack, kBack, kBack, kBack, kBack}},
        ColourCase{"7 of 10 rounds down to 3", 10, 7, false, {kBar, kBar, kBar, kBack, kBack}},
        ColourCase{"1 of 10 shows nothing", 10, 1, true, {kBack, kBack, kBack, kBack, kBack}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(TLMDProgress, BlocksShareTheWidthAndTheLastTakesTheRest) {
  TLMDProgress meter;
  meter.resize(615, 40);
  // Area inside bevel and margin: x = 4..610 (607 px); blocks (607 - 8) div 5 = 119 wide.
  const int lefts[] = {4, 125, 246, 367, 488};
  // Each left edge is 119 + 2 pixels after the one before. The last block starts at 488 and keeps
  // the remaining 607 - 4 * 121 = 123 pixels, which ends it at x = 610.
  for (int segment = 0; segment < 5; ++segment) {
    const QRect box = meter.SegmentRect(segment);
    EXPECT_EQ(box.left(), lefts[segment]) << "segment " << segment;
    EXPECT_EQ(box.width(), segment == 4 ? 123 : 119) << "segment " << segment;
    EXPECT_EQ(box.top(), 4);
    EXPECT_EQ(box.height(), 32);
  }
}

TEST(TLMDProgress, RepaintsWhenTheValueChanges) {
  TLMDProgress meter;
  meter.resize(100, 20);
  meter.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&meter));
  int paints = 0;
  meter.SetOnGetColor([&](int, QColor proposed) {
    ++paints;
    return proposed;
  });
  // The handler runs only for filled segments, so this wait needs a starting value that fills at
  // least one and a paint after the handler was set.
  ASSERT_TRUE(QTest::qWaitFor([&] { return paints > 0; }));

  paints = 0;
  meter.SetValue(2);
  EXPECT_TRUE(QTest::qWaitFor([&] { return paints > 0; })) << "no repaint after a new value";

  paints = 0;
  meter.SetValue(2);
  // Repaints arrive through the event loop, so it has to run for a while before a count of zero
  // means anything.
  QTest::qWait(50);
  EXPECT_EQ(paints, 0) << "repainted although the value stayed";
}

TEST(TLMDProgress, BadSettingsAreRefusedAndValuesClamped) {
  TLMDProgress meter;
  EXPECT_THROW(meter.SetSegments(0), std::invalid_argument);
  EXPECT_THROW(meter.SetMaximum(0), std::invalid_argument);
  // Five segments are the default, so 4 is the last valid index. The refused calls above left the
  // settings as they were, which the clamp to 5 below confirms.
  EXPECT_THROW(meter.SegmentRect(5), std::out_of_range);
  meter.SetValue(-3);
  EXPECT_EQ(meter.Value(), 0);
  meter.SetValue(99);
  EXPECT_EQ(meter.Value(), 5);
  meter.SetMaximum(3);
  EXPECT_EQ(meter.Value(), 3) << "a lower maximum lowers the value";
  meter.SetValue(0);
  meter.SetStep(2);
  // The steps go from 0 to 2, then to 4, which is cut to the maximum of 3.
  meter.StepIt();
  meter.StepIt();
  EXPECT_EQ(meter.Value(), 3) << "stepping stops at the maximum";
}

}  // namespace
