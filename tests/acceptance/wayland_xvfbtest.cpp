// The trainer as a native Wayland client of weston: the clock ticks on screen during the splash,
// the splash advances and closes by itself, a stamp lands under its outline, and the outline goes
// when the pointer leaves the window straight from the working area. On weston and on mutter the
// splash and the help dialog come up over the main window, and the title bars offer only what each
// window has: close on a dialog, minimise and close on the fixed-size main window; the title bar
// moves a dialog and its close box closes it. Input comes through XTest on the X server that shows
// the compositor; the compositor's screenshots are judged.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "acceptance/AcceptanceX.h"
#include "acceptance/Desktops.h"
#include "acceptance/TrainerOnScreen.h"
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
QImage ShotWhen(const WaylandCompositor& compositor, const std::function<bool(const QImage&)>& done,
                Seconds timeout) {
  const auto end = std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(timeout);
  QImage shot;
  do {
    shot = compositor.Screenshot();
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

// --- Where the windows are and what their title bars offer ------------------------------------

bool Near(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The top left of the about box's emblem on `shot`, matched on its painted pixels (the lime
// background is not painted); nothing where the whole emblem is not in sight.
std::optional<QPoint> FindEmblem(const QImage& shot) {
  static const QImage emblem =
      QImage(FIGURON_BITMAPS_DIR "/EMBLEM.bmp").convertToFormat(QImage::Format_RGB32);
  std::vector<QPoint> painted;
  for (int y = 0; y < emblem.height(); ++y)
    for (int x = 0; x < emblem.width(); ++x)
      if ((emblem.pixel(x, y) & 0xffffff) != 0x00ff00) painted.emplace_back(x, y);
  if (painted.empty() || shot.isNull()) return std::nullopt;
  const QPoint anchor = painted.front();
  const QRgb first = emblem.pixel(anchor);
  for (int y = anchor.y(); y + emblem.height() - anchor.y() <= shot.height(); ++y)
    for (int x = anchor.x(); x + emblem.width() - anchor.x() <= shot.width(); ++x) {
      if (!Near(shot.pixel(x, y), first, 8)) continue;
      const QPoint origin = QPoint(x, y) - anchor;
      std::size_t alike = 0;
      for (std::size_t i = 0; i < painted.size(); i += 5)
        alike += Near(shot.pixel(origin + painted[i]), emblem.pixel(painted[i]), 8);
      if (alike * 5 >= painted.size() * 95 / 100) return origin;
    }
  return std::nullopt;
}

// The white page of the help dialog's text view: the white run of 250 pixels and more that the
// most rows share, from the first of those rows to the last (the rows with text have shorter
// runs, a white edge of a frame has one row); nothing where fewer than 50 rows share one.
std::optional<QRect> FindHelpPage(const QImage& shot) {
  struct Rows {
    int count = 0, top = 0, bottom = 0;
  };
  std::map<std::pair<int, int>, Rows> runs;
  for (int y = 0; y < shot.height(); ++y) {
    int run = 0;
    for (int x = 0; x <= shot.width(); ++x) {
      if (x < shot.width() && (shot.pixel(x, y) & 0xffffff) == 0xffffff) {
        ++run;
        continue;
      }
      if (run >= 250) {
        Rows& rows = runs[{x - run, x - 1}];
        if (rows.count++ == 0) rows.top = y;
        rows.bottom = y;
      }
      run = 0;
    }
  }
  const auto most = std::max_element(runs.begin(), runs.end(), [](const auto& a, const auto& b) {
    return a.second.count < b.second.count;
  });
  if (most == runs.end() || most->second.count < 50) return std::nullopt;
  return QRect(QPoint(most->first.first, most->second.top),
               QPoint(most->first.second, most->second.bottom));
}

// The buttons the title bar of a window offers at its right end, where every title bar has them,
// right to left: `right` is the right edge of the window's client area (exclusive), and the title
// bar lies within 80 rows above `top`. The rows of the buttons are the nearest rows above `top`
// with dark pixels (a close cross, a button's dark edge) near the right end, not all dark (a
// frame's edge); the buttons are the groups of columns in those rows that differ from the title
// bar's own colour.
std::vector<QRect> TitleBarButtons(const QImage& shot, int right, int top) {
  const auto dark = [](QRgb p) { return qRed(p) < 64 && qGreen(p) < 64 && qBlue(p) < 64; };
  int first = -1, last = -1;
  for (int y = top - 1; y >= std::max(0, top - 80); --y) {
    int darks = 0;
    for (int x = right - 25; x <= right - 3; ++x) darks += dark(shot.pixel(x, y));
    if (darks == 0 || darks == 23) {
      if (last >= 0) break;
      continue;
    }
    if (last < 0) last = y;
    first = y;
  }
  if (first < 0) return {};
  const QRect band(QPoint(right - 75, first - 1), QPoint(right - 1, last + 1));
  std::map<QRgb, int> colours;
  for (int y = band.top(); y <= band.bottom(); ++y)
    for (int x = band.left(); x <= band.right(); ++x) ++colours[shot.pixel(x, y)];
  const QRgb ground = std::max_element(colours.begin(), colours.end(), [](auto& a, auto& b) {
                        return a.second < b.second;
                      })->first;
  std::vector<QRect> buttons;
  int gap = 2;
  for (int x = band.right(); x >= band.left(); --x) {
    bool marked = false;
    for (int y = band.top(); y <= band.bottom() && !marked; ++y)
      marked = !Near(shot.pixel(x, y), ground, 24);
    if (marked && gap >= 2) buttons.emplace_back(x, band.top(), 1, band.height());
    if (marked) buttons.back().setLeft(x);
    gap = marked ? 0 : gap + 1;
  }
  return buttons;
}

// The help dialog's client area, found from its page: the text view lies at (10, 10) with a
// 1-pixel edge, and the client area is 391 x 380.
QRect HelpClientArea(const QRect& page) {
  return QRect(page.topLeft() - QPoint(11, 11), QSize(391, 380));
}

// The buttons of the help dialog's title bar.
std::vector<QRect> HelpTitleBarButtons(const QImage& shot, const QRect& page) {
  const QRect client = HelpClientArea(page);
  return TitleBarButtons(shot, client.right() + 1, client.top());
}

// A press on the screen at (x, y) held while the pointer moves by (dx, dy), then let go.
void Drag(const XServer& server, const WaylandCompositor& compositor, int x, int y, int dx,
          int dy) {
  compositor.MoveTo(x, y);
  Pause(300ms);
  SetButton(server, true);
  Pause(300ms);
  for (int step = 1; step <= 10; ++step) {
    compositor.MoveTo(x + dx * step / 10, y + dy * step / 10);
    Pause(50ms);
  }
  Pause(300ms);
  SetButton(server, false);
  Pause(500ms);
}

struct Compositor {
  const char* name;
  std::function<std::unique_ptr<WaylandCompositor>(const XServer&)> start;
  // Places a dialog over its parent window (mutter, told that it is a modal dialog); weston
  // places every window where there is room.
  bool places_dialogs_over_parent;
};

void PrintTo(const Compositor& compositor, std::ostream* out) { *out << compositor.name; }

class WaylandWindows : public testing::TestWithParam<Compositor> {};

TEST_P(WaylandWindows, SplashAndHelpOverTheMainWindowAndTitleBarsWithOnlyTheirOwnButtons) {
  XServer server("1280x1024x24");
  ASSERT_TRUE(server.Ok());
  const std::unique_ptr<WaylandCompositor> compositor = GetParam().start(server);
  ASSERT_TRUE(compositor->Ok()) << compositor->StandardError();
  Program figuron(server, compositor->ClientEnv());
  const std::string shots = std::string("wayland-") + GetParam().name;

  // The splash, whole in sight: nothing lies over it.
  std::optional<QPoint> emblem;
  ShotWhen(
      *compositor, [&](const QImage& s) { return (emblem = FindEmblem(s)).has_value(); }, 15s);
  compositor->Screenshot(shots + "-splash");
  ASSERT_TRUE(emblem) << "no splash on the screen: " << figuron.StandardError();
  const QRect splash(*emblem - QPoint(10, 10), QSize(472, 298));

  // The free-mode help page, whole in sight, after it.
  std::optional<QRect> page;
  const QImage help_shot = ShotWhen(
      *compositor, [&](const QImage& s) { return (page = FindHelpPage(s)).has_value(); }, 15s);
  SaveShot(help_shot, shots + "-help");
  ASSERT_TRUE(page) << "no help page on the screen";
  const int help_buttons = static_cast<int>(HelpTitleBarButtons(help_shot, *page).size());

  // The pupil closes it; the whole main window is in sight.
  Pause(kReadingPause);
  compositor->Key(XK_Return);
  std::optional<QRect> area;
  const QImage free = ShotWhen(
      *compositor,
      [&](const QImage& s) {
        area = BoundsOf(s, kSurface);
        return area && area->size() == QSize(501, 434) && !FindHelpPage(s);
      },
      10s);
  ASSERT_TRUE(area && area->size() == QSize(501, 434)) << "working area " << Text(area);
  const QRect client(area->topLeft() - QPoint(kWorkArea.x, kWorkArea.y), QSize(792, 554));
  // A click on the right-hand panel's empty part makes the main window the active one.
  compositor->ClickAt(client.x() + 708, client.y() + 380);
  Pause(500ms);
  const QImage active = compositor->Screenshot(shots + "-free-mode");
  const int main_buttons =
      static_cast<int>(TitleBarButtons(active, client.right() + 1, client.top()).size());
  std::printf(
      "%s: splash at %d,%d, help page at %d,%d, main window's client area at %d,%d; "
      "buttons: %d on the help dialog, %d on the main window\n",
      GetParam().name, splash.x(), splash.y(), page->x(), page->y(), client.x(), client.y(),
      help_buttons, main_buttons);
  EXPECT_EQ(help_buttons, 1) << "the help dialog's title bar offers " << help_buttons
                             << " buttons, not its close box alone";
  EXPECT_EQ(main_buttons, 2) << "the main window's title bar offers " << main_buttons
                             << " buttons, not minimise and close";

  if (GetParam().places_dialogs_over_parent) {
    // Centred across the main window and within its height (its menu bar above the client area).
    const QRect window = client.adjusted(0, -60, 0, 0);
    EXPECT_NEAR(splash.center().x(), client.center().x(), 4) << "the splash is not over the "
                                                                "main window";
    EXPECT_TRUE(window.contains(splash)) << "the splash is not over the main window";
    EXPECT_NEAR(HelpClientArea(*page).center().x(), client.center().x(), 4)
        << "the help dialog is not over the main window";
    EXPECT_TRUE(window.contains(HelpClientArea(*page)))
        << "the help dialog is not over the main window";
  }

  // F1 in the main window: the help page again. Its title bar moves it; its close box closes it.
  compositor->Key(XK_F1);
  std::optional<QRect> again;
  ShotWhen(
      *compositor, [&](const QImage& s) { return (again = FindHelpPage(s)).has_value(); }, 10s);
  ASSERT_TRUE(again) << "F1 brought no help page";
  // The drag goes towards the screen's middle, so that the dialog and its close box stay on the
  // screen wherever the compositor placed the dialog this time.
  const int dx = again->center().x() > active.width() / 2 ? -40 : 40;
  const int dy = again->center().y() > active.height() / 2 ? -30 : 30;
  Drag(server, *compositor, again->left() + 100, again->top() - 24, dx, dy);
  // The dialog follows the pointer while the button is held; the test judges where it comes to
  // rest (two shots alike). A compositor short of time may miss a motion or two of the drag, so
  // the dialog comes to rest somewhere along it, no farther than the drag went.
  std::optional<QRect> moved;
  std::optional<QPoint> seen;
  const QImage moved_shot = ShotWhen(
      *compositor,
      [&](const QImage& s) {
        const std::optional<QPoint> at =
            (moved = FindHelpPage(s)) ? std::optional(moved->topLeft()) : std::nullopt;
        const bool rests = at && at == seen && *at != again->topLeft();
        seen = at;
        return rests;
      },
      5s);
  SaveShot(moved_shot, shots + "-help-moved");
  ASSERT_TRUE(moved);
  const QPoint by = moved->topLeft() - again->topLeft();
  const auto along = [](int moved_by, int dragged_by) {
    return dragged_by < 0 ? moved_by < 0 && moved_by >= dragged_by
                          : moved_by > 0 && moved_by <= dragged_by;
  };
  EXPECT_TRUE(along(by.x(), dx) && along(by.y(), dy))
      << "the help dialog did not follow its title bar: moved by " << by.x() << "," << by.y()
      << " for a drag of " << dx << "," << dy;
  const std::vector<QRect> buttons = HelpTitleBarButtons(moved_shot, *moved);
  ASSERT_FALSE(buttons.empty()) << "no close box on the help dialog";
  compositor->ClickAt(buttons.front().center().x(), buttons.front().center().y());
  const QImage closed = ShotWhen(
      *compositor, [](const QImage& s) { return !FindHelpPage(s).has_value(); }, 3s);
  SaveShot(closed, shots + "-help-closed");
  EXPECT_FALSE(FindHelpPage(closed))
      << "the close box did not close the help dialog" << figuron.StandardError();
  EXPECT_TRUE(figuron.Running()) << figuron.StandardError();
}

INSTANTIATE_TEST_SUITE_P(
    , WaylandWindows,
    testing::Values(Compositor{"weston",
                               [](const XServer& server) -> std::unique_ptr<WaylandCompositor> {
                                 return std::make_unique<Weston>(server);
                               },
                               false},
                    Compositor{"mutter",
                               [](const XServer& server) -> std::unique_ptr<WaylandCompositor> {
                                 return std::make_unique<Mutter>(server);
                               },
                               true}),
    [](const testing::TestParamInfo<Compositor>& info) { return std::string(info.param.name); });

}  // namespace
