// A demonstration's pointer walk on Wayland, where no program may move the pointer: the walk
// does not block, asks the compositor nothing (so Qt prints no warning per pixel), shows a drawn
// pointer gliding to the control on the screen, and the press that follows reaches the control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <cstdio>

#include "acceptance/AcceptanceX.h"
#include "acceptance/Desktops.h"
#include "docs/component/MacroWidgets.h"
#include "docs/component/PointerWalks.h"

namespace {

using namespace acceptance;

std::atomic<int> warnings{0};
void CountWarnings(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type == QtWarningMsg) ++warnings;
}

// Black pixels of the drawn arrow, inside `box` of the screenshot.
int ArrowPixels(const QImage& shot, const QRect& box) { return CountColour(shot.copy(box), 0); }

TEST(WaylandWalk, ADrawnPointerWalksAndThePressReachesTheControl) {
  XServer server("1280x1024x24");
  ASSERT_TRUE(server.Ok());
  Weston weston(server);
  ASSERT_TRUE(weston.Ok()) << weston.StandardError();
  for (const auto& [key, value] : weston.ClientEnv()) setenv(key.c_str(), value.c_str(), 1);
  // Shared memory buffers: the GL ones would load a driver for nothing.
  setenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "none", 1);
  int argc = 1;
  char name[] = "walk";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
  InstallWidgetMacros();

  QWidget form;
  form.setFixedSize(600, 400);
  QPalette palette = form.palette();
  palette.setColor(QPalette::Window, QColor(255, 255, 255));
  form.setPalette(palette);
  form.setAutoFillBackground(true);
  auto* button = new QPushButton(QStringLiteral("Начать игру"), &form);
  button->setGeometry(400, 300, 150, 40);
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // The pupil's pointer rests over the form's top left, where the walk starts.
  weston.MoveTo(512, 384);
  QTest::qWait(500);
  const QPoint start = Pointer::Pos();
  const QPoint target = button->mapToGlobal(QPoint(75, 20));
  const int walk_ms = 5 * int(QLineF(start, target).length());

  warnings = 0;
  const QtMessageHandler previous = qInstallMessageHandler(CountWarnings);
  QElapsedTimer clock;
  clock.start();
  MovePointerToControl(button);
  const qint64 blocked = clock.elapsed();
  qInstallMessageHandler(previous);
  std::printf("a walk of %d ms returned after %lld ms with %d warnings\n", walk_ms,
              static_cast<long long>(blocked), warnings.load());
  EXPECT_LT(blocked, 100) << "the walk blocked for " << blocked << " of its " << walk_ms << " ms";
  EXPECT_EQ(warnings, 0) << "warnings while walking";
  EXPECT_EQ(Pointer::Pos(), target) << "mouse steps would press elsewhere";

  // Halfway the drawn pointer is on its way; at the end it stands on the button's centre.
  QTest::qWait(walk_ms / 2);
  const QImage halfway = weston.Screenshot("wayland-walk-halfway");
  QTest::qWait(walk_ms / 2 + 300);
  const QImage arrived = weston.Screenshot("wayland-walk-arrived");
  // The form as the compositor shows it: the white of its client area.
  const auto shown = BoundsOf(arrived, 0xFFFFFF);
  ASSERT_TRUE(shown);
  const QPoint on_screen = shown->topLeft() + (target - form.mapToGlobal(QPoint(0, 0)));
  EXPECT_GT(ArrowPixels(arrived, QRect(on_screen, QSize(13, 21))), 20)
      << "no drawn pointer on the button's centre";
  const QPoint middle = shown->topLeft() + ((start + target) / 2 - form.mapToGlobal(QPoint(0, 0)));
  EXPECT_GT(ArrowPixels(halfway, QRect(middle - QPoint(40, 40), QSize(93, 101))), 20)
      << "no drawn pointer halfway";

  SendMouseDown(button);
  SendMouseUp(button);
  EXPECT_EQ(clicks, 1) << "the press did not reach the button";
}

}  // namespace
