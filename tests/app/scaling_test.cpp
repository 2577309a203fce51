// The whole device-pixel ratio the trainer picks for a desktop's scale and screen.
#include <gtest/gtest.h>

#include "app/Scaling.h"

namespace {

struct Case {
  double desktop_scale;
  // Device pixels, not divided by the scale: 1600 x 1200 just holds the window at ratio 2.
  int width, height;
  int ratio;
};

TEST(WholePixelRatio, LargestWholeRatioNotAboveTheDesktopsAtWhichTheWindowFits) {
  // Each unit of ratio needs 800 x 600, so scale 4.0 on 3840 x 2160 gives 3. The result stays 1
  // even where that does not fit, and 1.999999999 counts as 2.
  const Case cases[] = {
      {1.0, 800, 600, 1},   {1.0, 640, 480, 1},           {1.5, 1920, 1080, 1},
      {2.0, 1920, 1080, 1}, {2.0, 2048, 1536, 2},         {2.0, 1600, 1200, 2},
      {2.0, 1599, 1200, 1}, {2.0, 1600, 1199, 1},         {2.5, 3840, 2160, 2},
      {3.0, 3840, 2160, 3}, {3.0, 2400, 1799, 2},         {4.0, 3840, 2160, 3},
      {0.75, 1024, 768, 1}, {1.999999999, 2048, 1536, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(figuron::WholePixelRatio(c.desktop_scale, c.width, c.height), c.ratio)
        << "desktop at " << c.desktop_scale << ", screen " << c.width << " x " << c.height;
}

}  // namespace
