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

TEST(WholePixelRatio, NearestWholeRatioToTheDesktopsLoweredUntilTheWindowFits) {
  const Case cases[] = {
      // At 150 % and up the trainer is drawn twice over, where 1600 x 1200 fits.
      {1.5, 2560, 1440, 2},
      {1.5, 1920, 1080, 1},
      {1.5, 3840, 2160, 2},
      {1.25, 3840, 2160, 1},
      {1.5, 1600, 1200, 2},
      {1.5, 1599, 1200, 1},
      {1.5, 1600, 1199, 1},
      {1.4999999999, 2560, 1440, 2},
      {1.49, 2560, 1440, 1},
      {1.75, 3200, 2000, 2},
      // Whole scales as they are, where the window fits.
      {1.0, 800, 600, 1},
      {1.0, 640, 480, 1},
      {2.0, 1920, 1080, 1},
      {2.0, 2048, 1536, 2},
      {2.0, 1600, 1200, 2},
      {2.0, 1599, 1200, 1},
      {3.0, 3840, 2160, 3},
      {3.0, 2400, 1799, 2},
      {4.0, 3840, 2160, 3},
      {1.999999999, 2048, 1536, 2},
      // 2.5 and up is 3; below, 2.
      {2.5, 3840, 2160, 3},
      {2.5, 2400, 1800, 3},
      {2.5, 2399, 1800, 2},
      {2.25, 3840, 2160, 2},
      // Below 100 %, and nonsense, draw at 1.
      {0.75, 1024, 768, 1},
      {0.0, 1024, 768, 1},
      {-2.0, 1024, 768, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(figuron::WholePixelRatio(c.desktop_scale, c.width, c.height), c.ratio)
        << "desktop at " << c.desktop_scale << ", screen " << c.width << " x " << c.height;
}

}  // namespace
