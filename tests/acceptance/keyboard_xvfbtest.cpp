// A pupil without a mouse plays: the help page closed with Enter, Tab and Shift+Tab through the
// controls with the focus frame showing where the focus is, a series started with Enter, the first
// task's stamps chosen with Space and placed with the arrow keys, and "Готово" pressed, up to the
// "Успех!" verdict, closed with Enter too. Only keys go through the X server; the pointer rests in
// the screen's corner, away from the window, for the whole test.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <string_view>

#include "acceptance/AcceptanceX.h"
#include "acceptance/TrainerOnScreen.h"
#include "logic/Display.h"
#include "logic/Names.h"
#include "logic/OperationKind.h"
#include "logic/Shapes.h"
#include "raster/Canvas.h"
#include "support/PupilMoves.h"

namespace {

using namespace acceptance;

// Where each control that the keyboard reaches shows its focus frame: the frame's box in the main
// window's client area (ratio 1), in the Tab order.
struct Focusable {
  std::string_view name;
  int x, y, width, height;
};
// clang-format off
constexpr Focusable kTabOrder[] = {
    {figuron::OperationName(figuron::okOr).source,     106,   6,  86,  24},
    {figuron::OperationName(figuron::okAnd).source,    210,   6,  66,  24},
    {figuron::OperationName(figuron::okNot).source,    294,   6,  76,  24},
    {figuron::OperationName(figuron::okXor).source,    388,   6, 216,  24},
    {figuron::ShapeName(figuron::skSquare).source,      26,  63,  55,  55},
    {figuron::ShapeName(figuron::skCircle).source,      26, 133,  55,  55},
    {figuron::ShapeName(figuron::skTriangle).source,    26, 203,  55,  55},
    {figuron::ShapeName(figuron::skCross).source,       26, 273,  55,  55},
    {figuron::ShapeName(figuron::skStar).source,        26, 343,  55,  55},
    {"Рабочее поле",                                   104,  51, 505, 438},
    {figuron::kHintCaption.source,                     653, 145, 110,  26},
    {figuron::kStartCaption.source,                    652, 301, 110,  26},
    {figuron::kClearCaption.source,                    652, 441, 110,  26},
    {figuron::kReadyCaption.source,                    652, 491, 110,  26},
};
// clang-format on
constexpr int kWorkAreaStop = 9;

int IndexOf(std::string_view name) {
  for (int i = 0; i < static_cast<int>(std::size(kTabOrder)); ++i)
    if (name == kTabOrder[i].name) return i;
  return -1;
}

// Whether the screen shows the dotted lines of a focus frame along the top and bottom edges of
// `box`: black on every other pixel counted from its top left, something else between.
bool ShowsFocusFrame(const QImage& window, const Focusable& box, int ratio) {
  for (int k = 0; k < box.width; ++k) {
    for (int row : {0, box.height - 1}) {
      const bool black = (window.pixel((box.x + k) * ratio, (box.y + row) * ratio) & 0xffffff) == 0;
      if (black != ((k + row) % 2 == 0)) return false;
    }
  }
  return true;
}

// The control that shows the focus frame now, or -1.
int FocusShown(const XServer& server, const TrainerOnScreen& trainer) {
  const QImage window =
      Grab(server, trainer.X(0), trainer.Y(0), 792 * trainer.Ratio(), 554 * trainer.Ratio());
  int found = -1;
  for (int i = 0; i < static_cast<int>(std::size(kTabOrder)); ++i) {
    if (!ShowsFocusFrame(window, kTabOrder[i], trainer.Ratio())) continue;
    if (found >= 0) return -2;  // two frames: something is wrong
    found = i;
  }
  return found;
}

// Presses Tab (or Shift+Tab when the target lies before) until the named control shows the focus
// frame; false when it never does.
bool TabTo(const XServer& server, const TrainerOnScreen& trainer, std::string_view name) {
  const int target = IndexOf(name);
  for (int presses = 0; presses < 20; ++presses) {
    const int now = FocusShown(server, trainer);
    if (now == target) return true;
    if (now >= 0 && target < now)
      PressKey(server, XK_Tab, XK_Shift_L);
    else
      PressKey(server, XK_Tab);
    Pause(150ms);
  }
  if (FocusShown(server, trainer) == target) return true;
  SaveShot(Grab(server, trainer.Window()), std::string("keyboard-no-focus-on-").append(name));
  return false;
}

// Where the outline of `shape` shows in the area: the centre of the stamp box it outlines, found
// from the outline's pixels and the shape's own outline drawn at a known place.
std::optional<raster::Point> OutlineCentre(const raster::Bitmap& area, int shape) {
  const auto box_of = [](const raster::Bitmap& bitmap) -> std::optional<QRect> {
    QRect box;
    for (int y = 0; y < bitmap.Height(); ++y)
      for (int x = 0; x < bitmap.Width(); ++x)
        if (bitmap.Row(y)[x] == figuron::kOutline) box |= QRect(x, y, 1, 1);
    return box.isEmpty() ? std::nullopt : std::optional(box);
  };
  raster::Bitmap reference(figuron::kWorkAreaWidth, figuron::kWorkAreaHeight);
  {
    raster::Canvas canvas(reference);
    figuron::DrawShapeOutline(canvas, 100, 100, shape);
  }
  const auto shown = box_of(area), drawn = box_of(reference);
  if (!shown || !drawn || shown->size() != drawn->size()) return std::nullopt;
  return raster::Point{shown->left() - drawn->left() + 200, shown->top() - drawn->top() + 200};
}

// Arrow presses from `from` to `to`: ten pixels with Shift while at least ten remain, then one.
void MoveStampBox(const XServer& server, raster::Point from, raster::Point to) {
  const auto walk = [&](int distance, unsigned long more, unsigned long less) {
    const unsigned long key = distance > 0 ? more : less;
    for (int left = std::abs(distance); left > 0; left -= left >= 10 ? 10 : 1) {
      if (left >= 10)
        PressKey(server, key, XK_Shift_L);
      else
        PressKey(server, key);
    }
  };
  walk(to.x - from.x, XK_Right, XK_Left);
  walk(to.y - from.y, XK_Down, XK_Up);
}

// After a dialog closes the window manager gives the main window the keyboard again; a bare Xvfb
// has none, so the test does it.
void BackToMainWindow(const XServer& server, const TrainerOnScreen& trainer) {
  Focus(server, trainer.Window());
}

TEST(KeyboardPlay, OneTaskOfASeriesToSuccessWithKeysOnly) {
  XServer server("1024x768x24");
  ASSERT_TRUE(server.Ok());
  MovePointer(server, 0, 0);
  Program figuron(server);

  const auto help = WaitForWindow(server, kFreeModeHelpTitle, 30s);
  ASSERT_TRUE(help) << DescribeWindows(server);
  const auto main = WaitForWindow(server, "Фигурон", 0s);
  ASSERT_TRUE(main) << DescribeWindows(server);
  const TrainerOnScreen trainer(server, *main);
  Pause(kReadingPause);
  Focus(server, *help);
  PressKey(server, XK_Return);
  ASSERT_TRUE(WaitForWindowGone(server, kFreeModeHelpTitle)) << "Enter did not close the help page";
  BackToMainWindow(server, trainer);
  EXPECT_EQ(FocusShown(server, trainer), -1) << "no frame before the keyboard is used";

  // Tab walks the controls in order and Shift+Tab walks back.
  PressKey(server, XK_Tab);
  const int first = FocusShown(server, trainer);
  ASSERT_GE(first, 0) << "Tab shows no focus frame";
  PressKey(server, XK_Tab);
  EXPECT_EQ(FocusShown(server, trainer), first + 1);
  PressKey(server, XK_Tab, XK_Shift_L);
  EXPECT_EQ(FocusShown(server, trainer), first);
  ASSERT_TRUE(TabTo(server, trainer, "Рабочее поле"));
  SaveShot(Grab(server, trainer.Window()), "keyboard-area-focused");
  // The frame lies around the working area, whose pixels stay the surface alone.
  const raster::Bitmap idle = trainer.Area();
  EXPECT_EQ(idle.CountNot(figuron::kSurface), 0) << "the focus changed the working area";

  ASSERT_TRUE(TabTo(server, trainer, figuron::kStartCaption.source));
  PressKey(server, XK_Return);
  Pause(1s);
  ASSERT_TRUE(WaitForWindow(server, "Фигурон", 0s));
  const figuron::TargetPicture* target = FirstTargetShown(trainer.Area());
  ASSERT_NE(target, nullptr) << "Enter on \"Начать игру\" started no series";
  SaveShot(Grab(server, trainer.Window()), "keyboard-series-started");

  // Each stamp: its operation and shape pressed with Space, the box moved with the arrows to the
  // place the target needs, Enter to stamp. OR is down after the start; each stamp releases both.
  const auto stamps = testsupport::PupilStamps(target->task, target->variant);
  for (int i = 0; i < static_cast<int>(stamps.size()); ++i) {
    const testsupport::PupilStamp& stamp = stamps[i];
    if (i > 0 || stamp.operation != figuron::okOr) {
      ASSERT_TRUE(TabTo(server, trainer, kTabOrder[stamp.operation - 1].name));
      PressKey(server, XK_space);
    }
    ASSERT_TRUE(TabTo(server, trainer, kTabOrder[4 + stamp.shape - 1].name));
    PressKey(server, XK_space);
    ASSERT_TRUE(TabTo(server, trainer, kTabOrder[kWorkAreaStop].name));
    Pause(300ms);
    const auto at = OutlineCentre(trainer.Area(), stamp.shape);
    ASSERT_TRUE(at) << "no outline of the chosen shape in the focused working area";
    const raster::Point to = stamp.at;
    MoveStampBox(server, *at, to);
    Pause(300ms);
    const auto moved = OutlineCentre(trainer.Area(), stamp.shape);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->x, to.x) << "stamp " << i;
    EXPECT_EQ(moved->y, to.y) << "stamp " << i;
    PressKey(server, XK_Return);
  }
  Pause(300ms);
  SaveShot(Grab(server, trainer.Window()), "keyboard-series-built");

  ASSERT_TRUE(TabTo(server, trainer, figuron::kReadyCaption.source));
  PressKey(server, XK_Return);
  const auto verdict = WaitForWindow(server, "Успех!", 10s);
  ASSERT_TRUE(verdict) << DescribeWindows(server);
  SaveShot(Grab(server, 0, 0, server.Width(), server.Height()), "keyboard-series-solved");
  Pause(kReadingPause);
  Focus(server, *verdict);
  PressKey(server, XK_Return);
  EXPECT_TRUE(WaitForWindowGone(server, "Успех!")) << "Enter did not close the verdict";
  EXPECT_TRUE(figuron.Running());
}

}  // namespace
