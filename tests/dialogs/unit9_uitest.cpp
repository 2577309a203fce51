/*
 * Checks the two roles of TForm9: a splash that its timer fills and closes, and an about box
 * closed with its button. Most tests call the tick handler directly to reach the state after the
 * splash at once, while one lets the real timer run inside the modal loop. The global SplashTicks
 * carries the count from tick to tick, so the fixture resets it before a form is made. The last
 * tests read pixels, from the rendered form and from the embedded emblem itself.
 */
#include "dialogs/Unit9.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "controls/Image.h"
#include "controls/LMD3DLabel.h"
#include "controls/LMDProgressFill.h"
#include "dialogs/DialogHarness.h"
#include "platform/BitmapImage.h"
#include "platform/BitmapResource.h"
#include "platform/SystemColors.h"
#include "tools/emblem/EmblemPalette.h"

namespace {

using dialogtest::Crop;
using dialogtest::RunModal;
using raster::Bitmap;

// A stand-in for the main window, with the splash made over it as at start-up.
class Form9Test : public ::testing::Test {
 protected:
  Form9Test() {
    // The counter is global and stands at 11 after a finished splash; without the reset, the next
    // test in the same process would start with its time already run out.
    SplashTicks = 0;
    main_window_.setGeometry(40, 30, 792, 554);
    main_window_.show();
  }
  // The ticks of the eleven timer intervals, without waiting for them.
  void RunOutTheSplash(TForm9& form) {
    for (int tick = 0; tick < 11; ++tick) form.Timer1Timer();
  }
  // Handed to the forms as their main window. Being a fixture member, it outlives the forms, which
  // are local to the test bodies.
  QWidget main_window_;
};

TEST_F(Form9Test, TicksAdvanceTheFillByTenthsAndTheEleventhClosesTheForm) {
  TForm9 form(&main_window_);
  ASSERT_TRUE(form.Timer1->isActive()) << "the splash timer starts with the form";
  EXPECT_EQ(form.Timer1->interval(), 500);
  form.show();
  for (int tick = 1; tick <= 10; ++tick) {
    // The handler is called directly and no event loop runs between the calls, so the real timer
    // cannot add ticks of its own. Tick 3 must give position 30.
    form.Timer1Timer();
    EXPECT_EQ(form.LMDProgressFill1->Position(), tick * 10) << "tick " << tick;
    EXPECT_TRUE(form.isVisible()) << "closed early at tick " << tick;
    EXPECT_TRUE(form.Timer1->isActive()) << "tick " << tick;
  }
  form.Timer1Timer();
  EXPECT_EQ(SplashTicks, 11);
  EXPECT_FALSE(form.Timer1->isActive()) << "the eleventh tick stops the timer";
  EXPECT_FALSE(form.isVisible()) << "the eleventh tick closes the form";
  EXPECT_EQ(form.LMDProgressFill1->Position(), 100) << "the closing tick leaves the fill alone";
}

// The real timer: shown as the splash, the form is modal over the main window, ignores every
// closing key, shows 10 % .. 100 % and closes itself at the eleventh tick.
TEST_F(Form9Test, SplashShownModallyClosesByItself) {
  TForm9 form(&main_window_);
  std::vector<int> positions;
  // Qt calls slots in the order they were connected. The form made its connection earlier, so this
  // one reads the position after the form has handled the tick.
  QObject::connect(form.Timer1, &QTimer::timeout,
                   [&] { positions.push_back(form.LMDProgressFill1->Position()); });
  bool seen_modal = false, closed_by_key = false, closed_by_request = false, forced = false;
  QPoint centre_offset;
  QTimer poll;
  // ShowSplash blocks until the form closes, so the probing has to come from a timer that runs
  // inside the modal loop. The seen_modal check makes the probes run once, although the timer
  // keeps firing.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (seen_modal || QApplication::activeModalWidget() != &form) return;
    seen_modal = true;
    EXPECT_TRUE(form.LMDProgressFill1->isVisible());
    EXPECT_FALSE(form.LMDButton1->isVisible());
    centre_offset = form.frameGeometry().center() - main_window_.frameGeometry().center();
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
      // The keys are sent one after another without stopping at the first that closes the form;
      // the flag remembers it for the check after the loop.
      QTest::keyClick(&form, key);
      if (!form.isVisible()) closed_by_key = true;
    }
    // A window manager's close box or Alt+F4 asks the window to close.
    form.windowHandle()->close();
    if (!form.isVisible()) closed_by_request = true;
  });
  poll.start(5);
  // Eleven ticks of 500 ms take 5.5 s, so 7 s leaves 1.5 s to spare. With the form as context, the
  // call is dropped once the form is destroyed; otherwise it could run later with references to
  // locals that are gone.
  QTimer::singleShot(7000, &form, [&] {
    if (!form.isVisible()) return;
    forced = true;
    form.reject();
  });
  form.ShowSplash();
  EXPECT_TRUE(seen_modal) << "the splash never showed modally";
  EXPECT_FALSE(closed_by_key) << "a key closed the splash";
  EXPECT_FALSE(closed_by_request) << "the window system's close request closed the splash";
  EXPECT_FALSE(forced) << "the splash was still up after 7 s";
  EXPECT_LE(std::abs(centre_offset.x()) + std::abs(centre_offset.y()), 1)
      << "not centred on the main window";
  // The second 100 belongs to the eleventh tick, which closes the form without moving the fill.
  EXPECT_EQ(positions, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100}));
  EXPECT_EQ(SplashTicks, 11);
  EXPECT_FALSE(form.Timer1->isActive());
  EXPECT_FALSE(form.isVisible());
}

// After the splash the about box shows ОК in place of the fill, every time, and only ОК closes
// it: nothing closes it by itself, no key but those ОК takes.
TEST_F(Form9Test, AboutBoxAfterTheSplashClosesOnlyWithOk) {
  TForm9 form(&main_window_);
  RunOutTheSplash(form);
  // The second round shows that closing with ОК leaves the form fit to be shown again with the
  // same controls.
  for (int show = 1; show <= 2; ++show) {
    SCOPED_TRACE("about box shown " + std::to_string(show) + " times");
    bool still_up = false;
    const dialogtest::ModalRun run = RunModal(
        form, [&] { form.ShowAbout(); },
        [&] {
          EXPECT_FALSE(form.LMDProgressFill1->isVisible());
          EXPECT_TRUE(form.LMDButton1->isVisible());
          EXPECT_EQ(form.focusWidget(), form.LMDButton1) << "ОК is first in the tab order";
          QTest::keyClick(&form, Qt::Key_Escape);
          // A timer started again by ShowAbout would tick at least twice in this time; the count
          // of 11 checked below would then change.
          if (show == 2) QTest::qWait(1200);  // more than two timer intervals
          // Must be read before the click on ОК, which closes the form in any case.
          still_up = form.isVisible();
          QTest::mouseClick(form.LMDButton1, Qt::LeftButton);
        });
    EXPECT_TRUE(run.seen_modal);
    EXPECT_TRUE(still_up) << "closed by Escape or by itself";
    EXPECT_FALSE(run.force_closed) << "ОК did not close the about box";
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(SplashTicks, 11);
  }
}

TEST_F(Form9Test, OkTakesEnterWhileItHasTheFocus) {
  TForm9 form(&main_window_);
  RunOutTheSplash(form);
  const dialogtest::ModalRun run = RunModal(
      form, [&] { form.ShowAbout(); }, [&] { QTest::keyClick(form.LMDButton1, Qt::Key_Return); });
  EXPECT_TRUE(run.seen_modal);
  EXPECT_FALSE(run.force_closed) << "Enter on ОК did not close the about box";
}

// A splash whose time ran out before it could be shown would have no way to close: it is skipped.
TEST_F(Form9Test, SplashWhoseTimeRanOutIsNotShown) {
  TForm9 form(&main_window_);
  RunOutTheSplash(form);
  // The second callback is empty because the form is not expected to become modal.
  const dialogtest::ModalRun run = RunModal(
      form, [&] { form.ShowSplash(); }, [] {});
  EXPECT_FALSE(run.seen_modal);
  EXPECT_FALSE(form.isVisible());
}

TEST_F(Form9Test, FramelessSplashThenDialogFrameWithoutBorderIcons) {
  TForm9 form(&main_window_);
  // Checked before ShowAbout, which changes the window flags from the splash's to those of a
  // dialog.
  EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint) << "a frame would bring a close box";
  RunOutTheSplash(form);
  RunModal(
      form, [&] { form.ShowAbout(); }, [&] { QTest::mouseClick(form.LMDButton1, Qt::LeftButton); });
  const Qt::WindowFlags flags = form.windowFlags();
  // Window types share bits in Qt, and Qt::Dialog contains the bit of Qt::Window, so the masked
  // value is compared as a whole instead of testing one bit.
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << "the platform's default buttons would show";
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  for (const Qt::WindowType hint : {Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint,
                                    Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
    EXPECT_FALSE(flags & hint) << "border icon hint " << std::hex << hint;
  EXPECT_EQ(form.windowTitle(), QStringLiteral("О программе"));
  EXPECT_EQ(form.size(), QSize(472, 298));
  EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "the form can be resized";
}

// What the form shows: the emblem without its lime background, the title sunken into the face,
// the empty fill with its band, and no ОК yet.
TEST_F(Form9Test, ShowsTheEmblemTransparentAndTheSunkenTitle) {
  TForm9 form(&main_window_);
  const Bitmap shown = GrabBitmap(form);
  const Bitmap emblem = Crop(shown, 10, 10, 96, 96);
  // The bottom-left pixel of the emblem, which is lime in the bitmap and must let the form's face
  // through.
  EXPECT_EQ(emblem.PixelAt(0, 95), clBtnFace) << "the emblem's background is painted";
  EXPECT_GT(emblem.CountNot(clBtnFace), 96 * 96 / 4) << "the emblem is missing";
  // The total less the pixels that are not lime is the number of lime ones, which must be 0.
  EXPECT_EQ(shown.Width() * shown.Height() - shown.CountNot(emblem::kLime), 0)
      << "lime shows somewhere on the form";

  const Bitmap title = Crop(shown, 144, 22, 290, 41);
  auto count = [](const Bitmap& b, raster::Pixel p) {
    return b.Width() * b.Height() - b.CountNot(p);
  };
  EXPECT_GT(count(title, clBtnShadow), 20) << "no shadow under the title";
  EXPECT_GT(count(title, clBtnHighlight), 20) << "no highlight under the title";

  EXPECT_EQ(shown.PixelAt(19, 235), clBtnShadow) << "the fill's lowered bevel";
  EXPECT_EQ(shown.PixelAt(20, 245), clBtnFace) << "the fill starts empty";
  // The form is not shown by this test, so isVisible would be false for any child. isVisibleTo
  // asks whether the button would appear if the form were shown.
  EXPECT_FALSE(form.LMDButton1->isVisibleTo(&form));
}

// Every lime pixel of `b` reachable from the border through lime pixels.
long long BackgroundReach(const Bitmap& b) {
  std::vector<bool> seen(static_cast<std::size_t>(b.Width()) * b.Height());
  std::vector<QPoint> stack;
  auto push = [&](int x, int y) {
    if (!b.Contains(x, y) || b.PixelAt(x, y) != emblem::kLime) return;
    const std::size_t i = static_cast<std::size_t>(y) * b.Width() + x;
    if (seen[i]) return;
    // Marked when pushed, not when popped, so a pixel enters the stack at most once and is counted
    // once, even a corner that both border loops offer.
    seen[i] = true;
    stack.push_back({x, y});
  };
  for (int x = 0; x < b.Width(); ++x) push(x, 0), push(x, b.Height() - 1);
  for (int y = 0; y < b.Height(); ++y) push(0, y), push(b.Width() - 1, y);
  long long reached = 0;
  while (!stack.empty()) {
    const QPoint p = stack.back();
    stack.pop_back();
    ++reached;
    push(p.x() + 1, p.y()), push(p.x() - 1, p.y()), push(p.x(), p.y() + 1), push(p.x(), p.y() - 1);
  }
  return reached;
}

TEST(EmblemTest, BookAndDiscOnOneLimeBackgroundInItsOwnColours) {
  const Bitmap emblem = LoadEmbeddedBitmap(QStringLiteral(":/resources/bitmap/EMBLEM.bmp"));
  ASSERT_EQ(emblem.Width(), 96);
  ASSERT_EQ(emblem.Height(), 96);
  EXPECT_EQ(emblem.TransparentColor(), emblem::kLime) << "the bottom-left pixel is not lime";
  const long long lime = 96 * 96 - emblem.CountNot(emblem::kLime);
  EXPECT_GT(emblem.CountNot(emblem::kLime), 96 * 96 / 3) << "hardly any picture";
  // Equal only if no lime is enclosed by the picture. With 5000 lime pixels, 12 of them enclosed,
  // the fill would reach 4988.
  EXPECT_EQ(BackgroundReach(emblem), lime) << "lime inside the picture would show through";
  const std::set<raster::Pixel> palette(std::begin(emblem::kEmblemPalette),
                                        std::end(emblem::kEmblemPalette));
  std::set<raster::Pixel> used;
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x) {
      const raster::Pixel p = emblem.PixelAt(x, y);
      // A colour outside the palette points to smoothing or rescaling of the drawing. ADD_FAILURE
      // does not stop the test, so all such pixels are listed.
      if (!palette.count(p))
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") has the blended colour " << std::hex
                      << p;
      used.insert(p);
    }
  EXPECT_GE(used.size(), 8u) << "a plain picture";
}

}  // namespace
