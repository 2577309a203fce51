// The trainer as a native Wayland client of weston: the clock ticks on screen during the splash,
// the splash advances and closes by itself, a stamp lands under its outline, and the outline goes
// when the pointer leaves the window straight from the working area. Input comes through XTest on
// the X server that shows weston; the compositor's screenshots are judged.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <functional>

#include "acceptance/AcceptanceX.h"
#include "acceptance/Desktops.h"
#include "logic/Colors.h"
#include "platform/SystemColors.h"

namespace {

using namespace acceptance;

constexpr unsigned kClockFace = 0xFFFBF0;  // the exercise clock's face
constexpr unsigned kSurface = figuron::kSurface;
constexpr unsigned kOutline = figuron::kOutline;
constexpr unsigned kBlue = figuron::kShapeBlue;
constexpr unsigned kFill = clHighlight;  // the splash's fill (and the meter's empty segments)

// Takes screenshots until `done` holds for one; the last one taken.
QImage ShotWhen(const Weston& weston, const std::function<bool(const QImage&)>& done,
                Seconds timeout) {
  const auto end = std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(timeout);
  QImage shot;
  do {
    shot = weston.Screenshot();
    if (!shot.isNull() && done(shot)) break;
    Pause(200ms);
  } while (std::chrono::steady_clock::now() < end);
  return shot;
}

TEST(Wayland, SplashClockStampAndOutlineOnWeston) {
  XServer server("1280x1024x24");
  ASSERT_TRUE(server.Ok());
  Weston weston(server);
  ASSERT_TRUE(weston.Ok()) << weston.StandardError();
  Program figuron(server, weston.ClientEnv());

  // The splash is up over the main window, which it may hide: its fill advances on the screen.
  QImage first = ShotWhen(
      weston, [](const QImage& s) { return BoundsOf(s, kClockFace).has_value(); }, 15s);
  ASSERT_TRUE(BoundsOf(first, kClockFace))
      << "no main window on the screen (" << (first.isNull() ? "no screenshot" : "")
      << "): " << figuron.StandardError() << weston.StandardError();
  Pause(1500ms);
  first = weston.Screenshot("wayland-splash-early");
  Pause(2s);
  const QImage later = weston.Screenshot("wayland-splash-later");
  EXPECT_GT(CountColour(later, kFill), CountColour(first, kFill) + 20 * 40)
      << "the splash's fill does not advance on the screen";

  // The splash closes by itself and the free-mode help page comes; a pupil reads it and presses
  // Enter. Then the whole working area is in sight.
  Pause(4s);
  weston.Screenshot("wayland-free-mode-help");
  Pause(kReadingPause);
  weston.Key(XK_Return);
  const QImage free = ShotWhen(
      weston,
      [](const QImage& s) {
        const auto area = BoundsOf(s, kSurface);
        return area && area->size() == QSize(501, 434);
      },
      10s);
  SaveShot(free, "wayland-free-mode");
  const auto area = BoundsOf(free, kSurface);
  ASSERT_TRUE(area && area->size() == QSize(501, 434)) << "working area " << Text(area);
  const auto in_area = [&](const QImage& shot, unsigned rgb) {
    return BoundsOf(shot.copy(*area), rgb);
  };

  // The square, then the pointer over the area: the outline; a click stamps right under it.
  weston.ClickAt(area->x() - 53, area->y() + 37);
  weston.MoveTo(area->x() + 252, area->y() + 217);
  weston.MoveTo(area->x() + 250, area->y() + 217);
  Pause(500ms);
  const auto outline = in_area(weston.Screenshot("wayland-outline"), kOutline);
  EXPECT_EQ(Text(outline), "200x200+150+117");
  weston.ClickAt(area->x() + 250, area->y() + 217);
  Pause(500ms);
  const auto stamp = in_area(weston.Screenshot("wayland-stamp"), kBlue);
  EXPECT_EQ(Text(stamp), Text(outline)) << "the stamp is not where its outline was";

  // The outline again, then straight out of the window: it goes, though Wayland tells the
  // program no position outside its window.
  weston.ClickAt(area->x() - 53, area->y() + 107);  // the circle
  weston.MoveTo(area->x() + 100, area->y() + 300);
  weston.MoveTo(area->x() + 102, area->y() + 300);
  Pause(500ms);
  ASSERT_TRUE(in_area(weston.Screenshot(), kOutline)) << "no outline to take away";
  weston.MoveTo(area->right() + 300 < 1024 ? 1020 : 2, 760);
  Pause(1500ms);
  EXPECT_EQ(Text(in_area(weston.Screenshot("wayland-left"), kOutline)), "none")
      << "the outline stayed after the pointer left";

  // A series: its clock ticks on the screen second by second.
  weston.ClickAt(area->x() + 601, area->y() + 261);  // "Начать игру"
  Pause(1500ms);
  const QImage series = weston.Screenshot("wayland-series");
  const auto clock = BoundsOf(series, kClockFace);
  ASSERT_TRUE(clock) << "no clock on the screen";
  Pause(2s);
  EXPECT_NE(series.copy(*clock), weston.Screenshot("wayland-series-later").copy(*clock))
      << "the series' clock stands still on the screen";
  EXPECT_TRUE(figuron.Running());
}

}  // namespace
