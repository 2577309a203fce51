// The trainer under a window manager (openbox): the splash is centred over the main window, gets
// no frame and so no close box from the window manager, and stays up when asked to close; the clock
// ticks on the screen meanwhile, and a stamp lands under its outline, which goes when the pointer
// leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "acceptance/AcceptanceX.h"
#include "acceptance/Desktops.h"
#include "acceptance/TrainerOnScreen.h"
#include "logic/Colors.h"
// Xlib after Qt and GoogleTest: its macros (Status, Bool, None) would break their headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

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

// Asks the window manager to close `window`, as its close box, Alt+F4 or a task bar does.
void AskToClose(const XServer& server, XWindow window) {
  ::Display* display = server.Connection();
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = CurrentTime;
  event.xclient.data.l[1] = 2;  // from a pager or task bar: a person's request
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XSync(display, False);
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
