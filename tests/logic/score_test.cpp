// The score of a series, the clocks' texts and the lamps of the session clock.
#include <gtest/gtest.h>

#include <climits>

#include "logic/Score.h"

namespace figuron {
namespace {

TEST(ComputeScore, FollowsTimeFailuresAndHints) {
  struct Case {
    int seconds, fails, hints;
    int points;
  };
  const Case cases[] = {
      {240, 0, 0, 400},     // fast and faultless
      {0, 0, 0, 400},       //
      {299, 0, 0, 400},     // last second of the full time part
      {300, 0, 0, 400},     // time part 200 at 5 minutes
      {301, 0, 0, 399},     // 100 + 599 div 6
      {305, 0, 0, 399},     // 100 + 595 div 6: truncation
      {306, 0, 0, 399},     // 100 + 594 div 6 = 199
      {307, 0, 0, 398},     //
      {600, 2, 1, 330},     // 150 + 90 + 90
      {899, 0, 0, 300},     // time part 100
      {900, 0, 0, 300},     //
      {100000, 0, 0, 300},  //
      {240, 19, 9, 215},    // 200 + 5 + 10
      {240, 20, 10, 200},   // failure and hint parts used up
      {900, 20, 10, 100},   // the minimum
      {INT_MAX, INT_MAX, INT_MAX, 100},
      {-5, -1, -1, 400},  // impossible negative counts count as 0
      {INT_MIN, INT_MIN, INT_MIN, 400},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScorePoints(c.seconds, c.fails, c.hints), c.points)
        << c.seconds << " s, " << c.fails << " failures, " << c.hints << " hints";
  }
  EXPECT_EQ(ComputeScore(600, 2, 1), "330");
}

TEST(TimeText, MinutesAndSecondsWithLeadingZeros) {
  const std::pair<int, const char*> cases[] = {
      {0, "00:00"},     {9, "00:09"},
      {59, "00:59"},    {60, "01:00"},
      {75, "01:15"},    {599, "09:59"},
      {600, "10:00"},   {3599, "59:59"},
      {3600, "60:00"},  {5999, "99:59"},
      {6000, "100:00"}, {60039, "1000:39"},
      {-1, "00:00"},    {INT_MAX, "35791394:07"},
  };
  for (auto [seconds, text] : cases) EXPECT_EQ(TimeText(seconds), text) << seconds << " s";
}

TEST(LampImagesAt, LightsGreenYellowRedInTurn) {
  const LampImages off{liGreenOff, liYellowOff, liRedOff};
  const LampImages green{liGreenLit, liYellowOff, liRedOff};
  const LampImages yellow{liGreenOff, liYellowLit, liRedOff};
  const LampImages red{liGreenOff, liYellowOff, liRedLit};
  const std::pair<int, LampImages> cases[] = {
      {0, off},       {1, green},  {2, green},  {900, green},   {901, yellow},
      {1200, yellow}, {1201, red}, {1202, red}, {INT_MAX, red}, {-1, off},
  };
  for (auto [seconds, lamps] : cases) {
    const LampImages got = LampImagesAt(seconds);
    EXPECT_EQ(got, lamps) << seconds << " s: got images " << got.green << ", " << got.yellow << ", "
                          << got.red;
  }
}

// Tick by tick, the faces change only at the 1st, 901st and 1201st second.
TEST(LampImagesAt, ChangesOnlyAtTheThreeSwitchingTicks) {
  for (int s = 1; s <= 2000; ++s) {
    const bool switches = s == 1 || s == 901 || s == 1201;
    EXPECT_EQ(LampImagesAt(s) != LampImagesAt(s - 1), switches) << "tick " << s;
  }
}

}  // namespace
}  // namespace figuron
