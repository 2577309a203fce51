#include "controls/FFPBox.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <stdexcept>
#include <vector>

#include "platform/BitmapImage.h"
#include "support/BitmapText.h"

namespace {

// The three colours differ, so a pixel tells its source: kOld was left alone, kSurface is the
// box's own fill, kBlue came from the handler.
constexpr raster::Pixel kOld = raster::Rgb(1, 2, 3);           // what the screen showed before
constexpr raster::Pixel kSurface = raster::Rgb(191, 191, 64);  // the working area's colour
constexpr raster::Pixel kBlue = raster::Rgb(0, 0, 255);

// Renders the box (or the part of it given) the way its paint event reaches the screen, onto
// pixels that were kOld before; Qt is allowed to erase the background first, as it would for an
// ordinary widget.
raster::Bitmap PaintOverOld(TFlickerFreePaintBox& box, const QRegion& part = QRegion()) {
  QImage screen(box.size(), QImage::Format_RGB32);
  screen.fill(QColor(raster::RedOf(kOld), raster::GreenOf(kOld), raster::BlueOf(kOld)));
  // Qt puts the part's top left at the offset given.
  box.render(&screen, part.boundingRect().topLeft(), part, QWidget::DrawWindowBackground);
  return FromQImage(screen);
}

// Failure text for the comparisons: the top left corner, at most 12 x 6 pixels, which is the whole
// box in the painting tests that use it. The minimum keeps the reading inside a smaller bitmap.
std::string Legend(const raster::Bitmap& b) {
  return testsupport::BitmapText(b, 0, 0, std::min(b.Width(), 12), std::min(b.Height(), 6),
                                 {{kOld, 'o'}, {kSurface, 's'}, {kBlue, '#'}});
}

struct PaintCase {
  const char* name;
  bool handler;              // a paint handler is assigned
  bool draws;                // the handler draws one blue pixel at (2, 1)
  bool throws;               // the handler throws after drawing
  raster::Pixel background;  // expected wherever no blue pixel is
};

class FFPBoxPaint : public ::testing::TestWithParam<PaintCase> {};

TEST_P(FFPBoxPaint, ShowsWhatTheHandlerLeavesInTheBuffer) {
  const PaintCase& c = GetParam();
  TFlickerFreePaintBox box;
  box.setGeometry(0, 0, 12, 6);
  box.SetColor(kSurface);
  if (c.handler)
    box.SetOnPaint([&c](QObject*, raster::Canvas& canvas) {
      // Drawing comes before the throw, so the throwing case leaves a blue pixel in the buffer,
      // and the test can tell that an unfinished picture stays off the screen.
      if (c.draws) canvas.Target().SetPixel(2, 1, kBlue);
      if (c.throws) throw std::runtime_error("drawing failed");
    });
  const raster::Bitmap shown = PaintOverOld(box);
  raster::Bitmap expected(12, 6, c.background);
  // A kOld background means that nothing was copied, so the blue pixel is not expected then, even
  // though the throwing handler drew it.
  if (c.draws && c.background != kOld) expected.SetPixel(2, 1, kBlue);
  EXPECT_TRUE(shown == expected) << testsupport::BitmapDiff(expected, shown) << Legend(shown);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, FFPBoxPaint,
    ::testing::Values(PaintCase{"NoHandlerCopiesNothing", false, false, false, kOld},
                      PaintCase{"HandlerDrawingNothingLeavesColor", true, false, false, kSurface},
                      PaintCase{"HandlerPixelsOnColor", true, true, false, kSurface},
                      PaintCase{"ThrowingHandlerCopiesNothing", true, true, true, kOld}),
    [](const auto& info) { return std::string(info.param.name); });

// A paint of part of the box shows that part alone: it is in the colour with the handler's pixels,
// PaintBox() tells the handler where it is, and the rest keeps what the screen showed.
TEST(FFPBox, APartialPaintShowsThatPartAndTellsTheHandler) {
  // The whole box, its bottom right corner and a column one pixel wide. The first contains all
  // three dots, the second just (9, 4), the third just (2, 1).
  const QRect parts[] = {QRect(0, 0, 12, 6), QRect(8, 3, 4, 3), QRect(2, 0, 1, 6)};
  const QPoint dots[] = {QPoint(2, 1), QPoint(9, 4), QPoint(0, 0)};  // the handler's blue pixels
  for (const QRect& part : parts) {
    SCOPED_TRACE(testing::Message() << "part at " << part.x() << "," << part.y() << " size "
                                    << part.width() << " x " << part.height());
    TFlickerFreePaintBox box;
    box.setGeometry(0, 0, 12, 6);
    box.SetColor(kSurface);
    std::vector<raster::Box> told;
    box.SetOnPaint([&](QObject*, raster::Canvas& canvas) {
      told.push_back(box.PaintBox());
      // The handler draws all the dots whatever the part is; those outside it must not reach the
      // screen.
      for (const QPoint p : dots) canvas.Target().SetPixel(p.x(), p.y(), kBlue);
    });
    const raster::Bitmap shown = PaintOverOld(box, QRegion(part));

    ASSERT_EQ(told.size(), 1u);
    // QRect's right and bottom are the last pixels inside, while the box's are one past them:
    // QRect(8, 3, 4, 3) ends at (11, 5) and gives {8, 3, 12, 6}.
    EXPECT_EQ(told[0], (raster::Box{part.left(), part.top(), part.right() + 1, part.bottom() + 1}));
    raster::Bitmap expected(12, 6, kOld);
    for (int y = part.top(); y <= part.bottom(); ++y)
      for (int x = part.left(); x <= part.right(); ++x) expected.SetPixel(x, y, kSurface);
    for (const QPoint p : dots)
      if (part.contains(p)) expected.SetPixel(p.x(), p.y(), kBlue);
    EXPECT_TRUE(shown == expected) << testsupport::BitmapDiff(expected, shown) << Legend(shown);
    EXPECT_EQ(box.PaintBox(), (raster::Box{0, 0, 12, 6})) << "outside a paint: the whole box";
  }
}

// An owner that covers the box it is given is shown as it paints it, on the screen and in
// PaintInto; the buffer is not filled first, so a pixel it leaves is not in the box's colour.
TEST(FFPBox, AnOwnerThatCoversTheBoxIsShownAsItPaintsIt) {
  constexpr raster::Pixel kGreen = raster::Rgb(0, 255, 0);
  TFlickerFreePaintBox box;
  box.setGeometry(0, 0, 12, 6);
  box.SetColor(kSurface);
  box.SetOwnerCoversBox(true);
  raster::Pixel colour = kBlue;
  bool leave_corner = false;
  box.SetOnPaint([&](QObject*, raster::Canvas& canvas) {
    const raster::Box part = box.PaintBox();
    for (int y = part.top; y < part.bottom; ++y)
      for (int x = part.left; x < part.right; ++x)
        if (!leave_corner || x != part.left || y != part.top)
          canvas.Target().SetPixel(x, y, colour);
  });
  const raster::Bitmap blue(12, 6, kBlue);
  raster::Bitmap shown = PaintOverOld(box);
  EXPECT_TRUE(shown == blue) << testsupport::BitmapDiff(blue, shown) << Legend(shown);
  raster::Bitmap buffer(1, 1, kOld);
  box.PaintInto(buffer);
  EXPECT_TRUE(buffer == blue) << testsupport::BitmapDiff(blue, buffer) << Legend(buffer);

  // The part from (8, 3) in green but its corner.
  colour = kGreen;
  leave_corner = true;
  shown = PaintOverOld(box, QRegion(8, 3, 4, 3));
  EXPECT_NE(shown.PixelAt(8, 3), kSurface) << Legend(shown);
  raster::Bitmap expected(12, 6, kOld);
  for (int y = 3; y < 6; ++y)
    for (int x = 8; x < 12; ++x) expected.SetPixel(x, y, kGreen);
  expected.SetPixel(8, 3, shown.PixelAt(8, 3));
  EXPECT_TRUE(shown == expected) << testsupport::BitmapDiff(expected, shown) << Legend(shown);
}

TEST(FFPBox, ColorChangeShowsInTheNextPaintAndInPaintInto) {
  TFlickerFreePaintBox box;
  box.setGeometry(0, 0, 7, 5);
  QObject* sender = nullptr;
  // Draws nothing, so the paints below must be one plain colour; it just records who called.
  box.SetOnPaint([&sender](QObject* s, raster::Canvas&) { sender = s; });
  box.SetColor(kSurface);
  EXPECT_EQ(PaintOverOld(box).CountNot(kSurface), 0);
  EXPECT_EQ(sender, &box);

  box.SetColor(kBlue);
  EXPECT_EQ(PaintOverOld(box).CountNot(kBlue), 0);

  // Starts with the wrong size and colour, so PaintInto has to resize the buffer to the box as
  // well as fill it.
  raster::Bitmap buffer(1, 1, kOld);
  box.PaintInto(buffer);
  EXPECT_EQ(buffer.Width(), 7);
  EXPECT_EQ(buffer.Height(), 5);
  EXPECT_EQ(buffer.CountNot(kBlue), 0);
}

TEST(FFPBox, TabNeverReachesTheBox) {
  QWidget window;
  // The layout hands the widgets added to it over to the window, which deletes them.
  auto* layout = new QVBoxLayout(&window);
  auto* first = new QLineEdit;
  auto* box = new TFlickerFreePaintBox;
  box->setMinimumSize(20, 20);
  auto* last = new QLineEdit;
  layout->addWidget(first);
  layout->addWidget(box);
  layout->addWidget(last);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  first->setFocus();
  // The key goes to whichever widget has the focus now. With two line edits to stop at, six
  // presses go round the window three times.
  for (int i = 0; i < 6; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), box) << "after " << i + 1 << " Tab presses";
  }
  for (int i = 0; i < 6; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_NE(QApplication::focusWidget(), box) << "after " << i + 1 << " Shift+Tab presses";
  }
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_FALSE(box->hasFocus()) << "a click gives no focus either";
}

class FFPBoxMouse : public ::testing::Test {
 protected:
  void SetUp() override { box_.setGeometry(0, 0, 50, 40); }
  // Must stay above the spies, which connect to it while they are being constructed.
  TFlickerFreePaintBox box_;
  QSignalSpy clicks_{&box_, &TFlickerFreePaintBox::Click};
  QSignalSpy moves_{&box_, &TFlickerFreePaintBox::MouseMove};
  QSignalSpy downs_{&box_, &TFlickerFreePaintBox::MouseDown};
  QSignalSpy ups_{&box_, &TFlickerFreePaintBox::MouseUp};
};

TEST_F(FFPBoxMouse, LeftClickInsideIsOneClickWithPressAndReleaseAround) {
  QTest::mouseClick(&box_, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 20));
  ASSERT_EQ(clicks_.count(), 1);
  ASSERT_EQ(downs_.count(), 1);
  ASSERT_EQ(ups_.count(), 1);
  const QList<QVariant> down = downs_.first();
  EXPECT_EQ(down[0].value<Qt::MouseButton>(), Qt::LeftButton);
  EXPECT_EQ(down[1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
  EXPECT_EQ(down[2].toInt(), 10);
  EXPECT_EQ(down[3].toInt(), 20);
  EXPECT_EQ(ups_.first()[2].toInt(), 10);
  EXPECT_EQ(ups_.first()[3].toInt(), 20);
}

TEST_F(FFPBoxMouse, NoClickForOtherButtonsOrAReleaseOutside) {
  QTest::mouseClick(&box_, Qt::RightButton, {}, QPoint(10, 20));
  QTest::mousePress(&box_, Qt::LeftButton, {}, QPoint(10, 20));
  // x = 60 lies past the box's width of 50. The release is still reported, so both counts below
  // are 2, one from each button, but it makes no click.
  QTest::mouseRelease(&box_, Qt::LeftButton, {}, QPoint(60, 20));
  EXPECT_EQ(clicks_.count(), 0);
  EXPECT_EQ(downs_.count(), 2);
  EXPECT_EQ(ups_.count(), 2);
}

TEST_F(FFPBoxMouse, MovesWithoutAButtonAreReportedInBoxCoordinates) {
  // Through a real window, so that Qt's own filtering of moves without a button applies.
  box_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box_));
  QTest::mouseMove(&box_, QPoint(5, 6));
  // The last pixel of the 50 x 40 box, so moves are reported right up to its corner.
  QTest::mouseMove(&box_, QPoint(49, 39));
  ASSERT_EQ(moves_.count(), 2);
  // In a move, x and y are arguments 1 and 2; in a press or release they are 2 and 3.
  EXPECT_EQ(moves_.at(0)[1].toInt(), 5);
  EXPECT_EQ(moves_.at(0)[2].toInt(), 6);
  EXPECT_EQ(moves_.at(1)[1].toInt(), 49);
  EXPECT_EQ(moves_.at(1)[2].toInt(), 39);
  EXPECT_EQ(clicks_.count(), 0);
}

}  // namespace
