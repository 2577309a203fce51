// The pace of the demonstrations' pointer walks as a pupil sees it: the two help pages'
// demonstrations play on the real program, the X server's pointer is watched against a steady
// clock, and each leg of a walk takes its number of pixels times the design points' 5 ms per
// pixel. Judged by the median leg, so that a moment of load on the machine decides nothing.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "acceptance/AcceptanceX.h"
#include "acceptance/TrainerOnScreen.h"

namespace {

using namespace acceptance;
using Clock = std::chrono::steady_clock;

// The design points' pause per pixel of a walk.
constexpr double kMsPerPixel = 5;
// Shorter legs are left out: a few milliseconds of the clock would weigh too much on them.
constexpr double kShortestLeg = 60;
// A pointer that stands this long has ended its leg: the walks step every few milliseconds.
constexpr auto kRest = 120ms;

// One leg of a walk as the X server showed it.
struct Leg {
  double pixels = 0;  // from where the pointer stood to where the leg ended
  double ms = 0;      // from the first step to the last
  double MsPerPixel() const { return ms / (pixels - 1); }
};

// Watches the pointer until it has stood still for `quiet` after the last leg (or `limit` has
// passed) and cuts what it saw into legs.
std::vector<Leg> WatchLegs(const XServer& server, Seconds quiet, Seconds limit) {
  std::vector<Leg> legs;
  auto standing = PointerPosition(server);  // where the next leg starts from
  auto at = standing;
  Clock::time_point first{}, last = Clock::now();
  bool walking = false;
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(limit);
  while (Clock::now() < end) {
    const auto now = Clock::now();
    const auto seen = PointerPosition(server);
    if (seen != at) {
      if (!walking) first = now;
      walking = true;
      at = seen;
      last = now;
    } else if (walking && now - last > kRest) {
      legs.push_back({std::hypot(at.first - standing.first, at.second - standing.second),
                      std::chrono::duration<double, std::milli>(last - first).count()});
      walking = false;
      standing = at;
    } else if (!walking && !legs.empty() && now - last > quiet) {
      break;
    }
    std::this_thread::sleep_for(1ms);
  }
  return legs;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

TEST(WalkSpeed, EachLegTakesItsPixelsTimesTheDesignPointsPause) {
  XServer server("1024x768x24");
  ASSERT_TRUE(server.Ok());
  Program figuron(server);
  const auto started = WaitForFreeModeHelp(server, figuron);
  ASSERT_TRUE(started);
  const TrainerOnScreen& trainer = started->trainer;
  ASSERT_EQ(trainer.Ratio(), 1);

  // The free-mode page's demonstration, then the general help's (F1), each started with
  // "Показать" after reading the page.
  std::vector<Leg> legs;
  for (const std::string& title : {kFreeModeHelpTitle, kReferenceHelpTitle}) {
    if (title == kReferenceHelpTitle) {
      Pause(kReadingPause);  // the pupil looks at what the demonstration made
      Focus(server, trainer.Window());
      PressKey(server, XK_F1);
    }
    ReadAndShowDemonstration(server, title);
    if (HasFatalFailure()) return;
    const std::vector<Leg> seen = WatchLegs(server, 3s, 60s);
    legs.insert(legs.end(), seen.begin(), seen.end());
  }

  std::vector<double> paces;
  std::string shown;
  for (const Leg& leg : legs) {
    char line[96];
    std::snprintf(line, sizeof line, "  %4.0f pixels in %6.0f ms: %.2f ms per pixel\n", leg.pixels,
                  leg.ms, leg.MsPerPixel());
    shown += line;
    if (leg.pixels >= kShortestLeg) paces.push_back(leg.MsPerPixel());
  }
  std::printf("the legs of the walks:\n%s", shown.c_str());
  ASSERT_GE(paces.size(), 8u) << "too few legs seen:\n" << shown;
  const double median = Median(paces);
  std::printf("median of %zu legs: %.2f ms per pixel (design: %.0f)\n", paces.size(), median,
              kMsPerPixel);
  EXPECT_NEAR(median, kMsPerPixel, kMsPerPixel / 10) << shown;
}

}  // namespace
