// The trainer under a window manager (openbox): the splash is centred over the main window, gets
// no frame and so no close box from the window manager, and stays up when asked to close; the clock
// ticks on the screen meanwhile, and a stamp lands under its outline, which goes when the pointer
// leaves. Openbox offers minimise on every window and minimises the main window along with a
// dialog: each modal dialog it minimises is back at once, over the main window, while the main
// window alone stays minimised when asked.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "acceptance/AcceptanceX.h"
#include "acceptance/Desktops.h"
#include "acceptance/TrainerOnScreen.h"
#include "logic/Colors.h"
// Xlib after Qt and GoogleTest: its macros (Status, Bool, None) would break their headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

using namespace acceptance;

// The frame the window manager puts around `window` (_NET_FRAME_EXTENTS: left, right, top,
// bottom), or nothing when it says none.
std::vector<long> FrameExtents(const XServer& server, XWindow window) {
  ::Display* display = server.Connection();
  ::Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<long> extents;
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_FRAME_EXTENTS", False), 0, 4,
                         False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
      data != nullptr) {
    const auto* values = reinterpret_cast<const long*>(data);
    extents.assign(values, values + count);
    XFree(data);
  }
  return extents;
}

// Sends the window manager the request `message` about `window`, with its first two values, as
// a window's frame, a task bar or a pager does.
void AskWindowManager(const XServer& server, XWindow window, const char* message, long first,
                      long second) {
  ::Display* display = server.Connection();
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, message, False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = first;
  event.xclient.data.l[1] = second;
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XSync(display, False);
}

// 2: the request comes from a pager or task bar, that is from a person.
constexpr long kFromAPerson = 2;

// Asks the window manager to close `window`, as its close box, Alt+F4 or a task bar does.
void AskToClose(const XServer& server, XWindow window) {
  AskWindowManager(server, window, "_NET_CLOSE_WINDOW", CurrentTime, kFromAPerson);
}

// Asks the window manager to minimise `window`, as its frame's minimise button, a task bar or
// xdotool's windowminimize does.
void AskToMinimise(const XServer& server, XWindow window) {
  AskWindowManager(server, window, "WM_CHANGE_STATE", IconicState, 0);
}

// Asks the window manager to show `window` again, as a task bar's button does.
void AskToActivate(const XServer& server, XWindow window) {
  AskWindowManager(server, window, "_NET_ACTIVE_WINDOW", kFromAPerson, CurrentTime);
}

// The share of pixels two screenshots of the same size have alike; 0 for other sizes.
double Alike(const QImage& a, const QImage& b) {
  if (a.isNull() || a.size() != b.size()) return 0;
  long same = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) same += a.pixel(x, y) == b.pixel(x, y);
  return static_cast<double>(same) / (a.width() * a.height());
}

// The window titled `title` in `windows`, and its place in the stacking order.
std::optional<std::pair<WindowInfo, std::size_t>> Find(const std::vector<WindowInfo>& windows,
                                                       const std::string& title) {
  for (std::size_t i = 0; i < windows.size(); ++i)
    if (windows[i].title == title) return std::pair{windows[i], i};
  return std::nullopt;
}

// The modal dialog titled `title`, minimised by the window manager at a person's request, is
// back on the screen within a second as it was, with the main window shown under it.
void ExpectBackAtOnceOverTheMainWindow(const XServer& server, const std::string& title,
                                       const std::string& shot) {
  const auto dialog = WaitForWindow(server, title, 10s);
  ASSERT_TRUE(dialog) << DescribeWindows(server);
  const auto main = WaitForWindow(server, "Фигурон", 0s);
  ASSERT_TRUE(main) << DescribeWindows(server);
  Pause(500ms);
  const QImage dialog_before = Grab(server, *dialog);
  const QImage main_before = Grab(server, *main);
  // Minimising unmaps the window: the X server tells this connection when it does.
  ::Display* display = server.Connection();
  XSelectInput(display, dialog->id, StructureNotifyMask);
  AskToMinimise(server, dialog->id);
  const auto asked = std::chrono::steady_clock::now();

  bool unmapped = false;
  std::optional<Seconds> back;
  do {
    XEvent event;
    while (XCheckTypedWindowEvent(display, dialog->id, UnmapNotify, &event)) unmapped = true;
    const std::vector<WindowInfo> windows = TitledWindows(server);
    const auto shown = Find(windows, title);
    const auto under = Find(windows, "Фигурон");
    if (unmapped && shown && under && under->second < shown->second &&
        Alike(Grab(server, shown->first), dialog_before) > 0.9) {
      back = std::chrono::steady_clock::now() - asked;
      break;
    }
    Pause(50ms);
  } while (std::chrono::steady_clock::now() - asked < 3s);
  XSelectInput(display, dialog->id, NoEventMask);
  SaveShot(Grab(server, 0, 0, server.Width(), server.Height()), shot);
  ASSERT_TRUE(unmapped) << "the window manager did not minimise \"" << title << "\"";
  ASSERT_TRUE(back) << "\"" << title << "\" stayed minimised: " << DescribeWindows(server);
  std::printf("\"%s\" was back %.2f s after the request to minimise it\n", title.c_str(),
              back->count());
  EXPECT_LT(back->count(), 1.0) << "\"" << title << "\" came back after " << back->count() << " s";
  EXPECT_GT(Alike(Grab(server, *main), main_before), 0.9)
      << "the main window does not show under \"" << title << "\"";
}

TEST(Openbox, AMinimisedModalDialogIsBackAtOnceOverTheMainWindowWhichKeepsItsOwnMinimise) {
  XServer server("1024x768x24");
  ASSERT_TRUE(server.Ok());
  Openbox openbox(server);
  ASSERT_TRUE(openbox.Running()) << "openbox did not start";
  Program figuron(server);

  ExpectBackAtOnceOverTheMainWindow(server, "О программе", "openbox-minimised-splash");
  ASSERT_TRUE(WaitForWindowGone(server, "О программе", 10s));
  const auto main = WaitForWindow(server, "Фигурон", 0s);
  ASSERT_TRUE(main) << DescribeWindows(server);
  const TrainerOnScreen trainer(server, *main);
  ExpectBackAtOnceOverTheMainWindow(server, kFreeModeHelpTitle, "openbox-minimised-help");
  ReadAndClick(server, kFreeModeHelpTitle, kHelpOkButton, trainer.Ratio());

  trainer.ClickClient(kStartButton);
  Pause(500ms);
  trainer.ClickClient(kHintButton);
  ExpectBackAtOnceOverTheMainWindow(server, kHintTitle, "openbox-minimised-hint");
  ReadAndClick(server, kHintTitle, kHintOkButton, trainer.Ratio());
  trainer.ClickClient(kDoneButton);
  ExpectBackAtOnceOverTheMainWindow(server, "Попробуй еще!", "openbox-minimised-verdict");
  ReadAndClick(server, "Попробуй еще!", kContinueButton, trainer.Ratio());

  // "О программе" is the last item of the menu "Справка", reached from "Настройка".
  ClickAt(server, main->x + 38 * trainer.Ratio(), main->y + 8 * trainer.Ratio());
  Pause(300ms);
  PressKey(server, XK_Right);
  PressKey(server, XK_Up);
  PressKey(server, XK_Return);
  ExpectBackAtOnceOverTheMainWindow(server, "О программе", "openbox-minimised-about");
  ReadAndClick(server, "О программе", kAboutOkButton, trainer.Ratio());

  // With no dialog open, the main window minimises as asked and stays so until a task bar asks
  // for it again.
  AskToMinimise(server, main->id);
  Pause(1500ms);
  EXPECT_FALSE(WaitForWindow(server, "Фигурон", 0s)) << "the main window did not stay minimised";
  AskToActivate(server, main->id);
  EXPECT_TRUE(WaitForWindow(server, "Фигурон", 3s)) << "the main window did not come back";
  EXPECT_TRUE(figuron.Running());
}

TEST(Openbox, SplashCentredUnclosableWhileTheClockTicksThenAStampUnderItsOutline) {
  XServer server("1024x768x24");
  ASSERT_TRUE(server.Ok());
  Openbox openbox(server);
  ASSERT_TRUE(openbox.Running()) << "openbox did not start";
  Program figuron(server);

  const auto splash = WaitForWindow(server, "О программе");
  ASSERT_TRUE(splash) << DescribeWindows(server);
  const auto main = WaitForWindow(server, "Фигурон", 5s);
  ASSERT_TRUE(main) << DescribeWindows(server);
  const TrainerOnScreen trainer(server, *main);
  SaveShot(Grab(server, 0, 0, server.Width(), server.Height()), "openbox-splash");

  // Placed over the middle of the main window.
  const int dx = (splash->x + splash->width / 2) - (main->x + main->width / 2);
  const int dy = (splash->y + splash->height / 2) - (main->y + main->height / 2);
  EXPECT_LE(std::abs(dx), 4) << DescribeWindows(server);
  EXPECT_LE(std::abs(dy), 30) << DescribeWindows(server);  // the main window's menu bar

  // The window manager gives it no frame, so no close box; a request to close it (Alt+F4, a
  // task bar) is refused.
  EXPECT_EQ(FrameExtents(server, splash->id), (std::vector<long>{0, 0, 0, 0}));
  EXPECT_EQ(FrameExtents(server, main->id).size(), 4u) << "openbox frames the main window";
  const QRect clock(trainer.X(669), trainer.Y(73), 80, 20);
  const QImage clock_before = Grab(server, clock.x(), clock.y(), clock.width(), clock.height());
  AskToClose(server, splash->id);
  Pause(1500ms);
  EXPECT_TRUE(WaitForWindow(server, "О программе", 0s)) << "the splash was closed early";
  EXPECT_NE(Grab(server, clock.x(), clock.y(), clock.width(), clock.height()), clock_before)
      << "the clock stands still on the screen";

  // It closes by itself; the free-mode help page is read and closed.
  ASSERT_TRUE(WaitForWindowGone(server, "О программе", 10s));
  ReadAndClick(server, kFreeModeHelpTitle, kHelpOkButton, trainer.Ratio());

  // The square's outline under the pointer, and the stamp of a click right under it.
  const QRect area(trainer.X(kWorkArea.x), trainer.Y(kWorkArea.y), 501, 434);
  const auto in_area = [&](unsigned rgb) {
    return BoundsOf(Grab(server, area.x(), area.y(), area.width(), area.height()), rgb);
  };
  trainer.ClickClient(ShapeButton(1));
  MovePointer(server, trainer.X(kWorkArea.x + 252), trainer.Y(kWorkArea.y + 217));
  MovePointer(server, trainer.X(kWorkArea.x + 250), trainer.Y(kWorkArea.y + 217));
  Pause(300ms);
  const auto outline = in_area(figuron::kOutline);
  EXPECT_EQ(Text(outline), "200x200+150+117");
  Click(server);
  Pause(300ms);
  SaveShot(Grab(server, 0, 0, server.Width(), server.Height()), "openbox-stamp");
  EXPECT_EQ(Text(in_area(figuron::kShapeBlue)), Text(outline));

  // Out of the window straight from the area: the outline goes within a tick of its watch.
  trainer.ClickClient(ShapeButton(2));
  MovePointer(server, trainer.X(kWorkArea.x + 100), trainer.Y(kWorkArea.y + 300));
  MovePointer(server, trainer.X(kWorkArea.x + 102), trainer.Y(kWorkArea.y + 300));
  Pause(300ms);
  ASSERT_TRUE(in_area(figuron::kOutline));
  MovePointer(server, server.Width() - 5, server.Height() - 5);
  Pause(1s);
  EXPECT_EQ(Text(in_area(figuron::kOutline)), "none");
  EXPECT_TRUE(figuron.Running());
}

}  // namespace
