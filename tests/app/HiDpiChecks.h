#pragma once
// The real main window on a private X server at the device pixel ratio R of the program that
// includes this file (1 or 2): the screen shows every window pixel as an R x R block of the colour
// the window paints at ratio 1, the working area shows the picture exactly, and a real pointer
// click at an area point stamps at the same picture pixel at every ratio. Text is drawn at the
// screen's own resolution, so the comparisons run with the captions cleared.
#include <gtest/gtest.h>
#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <map>
#include <string>

#include "app/Unit1.h"
#include "controls/FFPBox.h"
#include "controls/LMDMMButton.h"
#include "controls/Label.h"
#include "controls/SpeedButton.h"
#include "logic/Colors.h"
#include "logic/Composition.h"
#include "logic/OperationKind.h"
#include "logic/Shapes.h"
#include "platform/BitmapImage.h"
#include "platform/Cursor.h"
#include "platform/Screen.h"
#include "support/BitmapText.h"
#include "support/ModalCloser.h"
#include "support/Rendered.h"
#include "support/TrainerFixture.h"

extern const char* const kXvfbScreen;

namespace hidpi {

// What a real pointer move and click showed: the outline's box after the move, the stamped
// square's box after the click.
struct MoveAndClick {
  QRect outline, stamped;
};

// The ratio the program runs at, as a whole number.
inline int Ratio() { return qRound(qApp->devicePixelRatio()); }

class HiDpiWindowTest : public TrainerFixture {
 protected:
  void SetUp() override {
    // The private X server runs no window manager, which would activate the shown window; the
    // window asks for the focus itself instead.
    QTimer activator;
    QObject::connect(&activator, &QTimer::timeout, [] {
      for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<TForm1*>(window) && window->isVisible() && !window->isActiveWindow() &&
            QApplication::activeModalWidget() == nullptr)
          window->activateWindow();
    });
    activator.start(20);
    TrainerFixture::SetUp();
    // The clocks would change the lamps' tooltips and the clock's caption between two pictures.
    for (QTimer* timer : {form->Timer1, form->Timer2, form->Timer3}) timer->stop();
  }

  // Stamps `shape` with `operation` at area point (x, y) through the click handler.
  void Stamp(TSpeedButton* operation, TSpeedButton* shape, int x, int y) {
    operation->SetDown(true);
    shape->SetDown(true);
    SetCursorPosOverride(form->FlickerFreePaintBox1->mapToGlobal(QPoint(x, y)));
    form->FlickerFreePaintBox1Click();
  }

  // Shapes stamped with three operations, an outline, a down operation button (dithered face).
  void DrawShapes() {
    Stamp(form->SpeedButton1, form->SpeedButton5, 180, 160);
    Stamp(form->SpeedButton1, form->SpeedButton8, 320, 260);
    Stamp(form->SpeedButton9, form->SpeedButton4, 250, 217);
    Stamp(form->SpeedButton3, form->SpeedButton6, 200, 190);  // cuts into the circle
    Stamp(form->SpeedButton1, form->SpeedButton7, 480, 40);
    form->SpeedButton9->SetDown(true);
    form->SpeedButton5->SetDown(true);
    SetCursorPosOverride(std::nullopt);
    form->FlickerFreePaintBox1MouseMove({}, 300, 120);
  }

  // With the captions cleared, the screen shows every pixel of the client area as what the window
  // paints at ratio 1, in a block of R x R device pixels; the working area shows the picture.
  void ExpectTheRatioOnePictureInBlocks() {
    ClearCaptions();
    QWidget* client = form->centralWidget();
    const QImage shot = Screenshot(client);
    EXPECT_EQ(BlockDifferences(RatioOnePicture(client), shot, Ratio(), client), "")
        << "at ratio " << Ratio();

    raster::Bitmap area;
    form->FlickerFreePaintBox1->PaintInto(area);
    const QPoint at = form->FlickerFreePaintBox1->mapTo(client, QPoint(0, 0)) * Ratio();
    raster::Bitmap sampled(area.Width(), area.Height());
    for (int y = 0; y < area.Height(); ++y)
      for (int x = 0; x < area.Width(); ++x)
        sampled.Row(y)[x] =
            shot.pixel(at.x() + x * Ratio(), at.y() + y * Ratio()) & raster::kRgbMask;
    EXPECT_EQ(testsupport::BitmapDiff(area, sampled), "");
    EXPECT_GT(area.CountNot(figuron::kSurface), 10000) << "the shapes are on the area";
  }

  void ClearCaptions() {
    for (TSpeedButton* button : form->findChildren<TSpeedButton*>()) button->SetCaption(QString());
    for (TLMDMMButton* button : form->findChildren<TLMDMMButton*>()) button->SetCaption(QString());
    for (TCustomLabel* label : form->findChildren<TCustomLabel*>()) label->SetCaption(QString());
  }

  // What the X server shows of `widget`, as device pixels.
  QImage Screenshot(QWidget* widget) {
    QApplication::processEvents();
    QTest::qWait(200);  // the backing store reaches the server
    const QPoint at = widget->mapToGlobal(QPoint(0, 0));
    return widget->screen()
        ->grabWindow(0, at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }

  // What `widget` paints at ratio 1.
  static QImage RatioOnePicture(QWidget* widget) { return Rendered(*widget, 1); }

  // Every pixel of `reference` against its R x R block in `shot`; a summary of the differences
  // by the control they lie in, or "" when the blocks match exactly.
  static std::string BlockDifferences(const QImage& reference, const QImage& shot, int ratio,
                                      QWidget* within) {
    if (shot.size() != reference.size() * ratio)
      return "screenshot of " + std::to_string(shot.width()) + " x " +
             std::to_string(shot.height()) + " device pixels for " +
             std::to_string(reference.width()) + " x " + std::to_string(reference.height()) +
             " window pixels at ratio " + std::to_string(ratio);
    std::map<std::string, int> by_control;
    std::string first;
    int count = 0;
    for (int y = 0; y < reference.height(); ++y)
      for (int x = 0; x < reference.width(); ++x) {
        const QRgb want = reference.pixel(x, y);
        for (int dy = 0; dy < ratio; ++dy)
          for (int dx = 0; dx < ratio; ++dx) {
            const QRgb got = shot.pixel(x * ratio + dx, y * ratio + dy);
            if (got == want) continue;
            QWidget* child = within->childAt(x, y);
            const std::string name = child ? child->metaObject()->className() : "background";
            ++by_control[name];
            if (count++ < 5)
              first += "  (" + std::to_string(x) + ", " + std::to_string(y) + ")+(" +
                       std::to_string(dx) + ", " + std::to_string(dy) + ") in " + name + ": want " +
                       QColor(want).name().toStdString() + ", got " +
                       QColor(got).name().toStdString() + "\n";
          }
      }
    if (count == 0) return "";
    std::string text = std::to_string(count) + " device pixels differ:\n" + first;
    for (const auto& [name, n] : by_control) text += "  " + name + ": " + std::to_string(n) + "\n";
    return text;
  }

  // Moves the real pointer to device pixel `at` of the screen, waiting until it is there.
  static void MovePointer(QPoint at) {
    ASSERT_EQ(QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(at.x()),
                                            QString::number(at.y())}),
              0);
  }
  // A left click of the real pointer where it is.
  static void ClickPointer() { ASSERT_EQ(QProcess::execute("xdotool", {"click", "1"}), 0); }

  // The device pixel at the top left of area point `point`.
  QPoint DevicePixelOf(QPoint point) const {
    return form->FlickerFreePaintBox1->mapToGlobal(point) * Ratio();
  }

  // On a cleared picture with the square selected: moves the real pointer to `device`, arriving
  // from a neighbouring pixel so that a move reaches the window, then clicks there.
  MoveAndClick SquareByPointer(QPoint device) {
    MoveAndClick result;
    form->N4Click();
    form->SpeedButton4->SetDown(true);
    MovePointer(device + QPoint(3 * Ratio(), 0));
    MovePointer(device);
    if (!QTest::qWaitFor(
            [&] { return !BoxOf(form->WorkArea.Display(), figuron::kOutline).isEmpty(); }, 3000)) {
      ADD_FAILURE() << "no outline after the move";
      return result;
    }
    result.outline = BoxOf(form->WorkArea.Display(), figuron::kOutline);
    ClickPointer();
    if (!QTest::qWaitFor([&] { return form->WorkArea.Picture().CountNot(figuron::kBlack) > 0; },
                         3000))
      ADD_FAILURE() << "the click stamped nothing";
    result.stamped = BoxOf(form->WorkArea.Picture(), figuron::kShapeBlue);
    return result;
  }

  // The smallest box around the pixels of `colour`, empty when there are none.
  static QRect BoxOf(const raster::Bitmap& bitmap, raster::Pixel colour) {
    QRect box;
    for (int y = 0; y < bitmap.Height(); ++y)
      for (int x = 0; x < bitmap.Width(); ++x)
        if (bitmap.Row(y)[x] == colour) box |= QRect(x, y, 1, 1);
    return box;
  }

  ModalCloser closer;
};

// The display checks count the screen's device pixels at every ratio.
TEST(HiDpiScreen, TheDisplayChecksSeeTheScreenInDevicePixels) {
  SetScreenInfoOverride(std::nullopt);
  const ScreenInfo info = CurrentScreenInfo();
  EXPECT_EQ(std::to_string(info.width) + "x" + std::to_string(info.height) + "x" +
                std::to_string(info.bitsPerPixel),
            std::string(kXvfbScreen));
}

TEST_F(HiDpiWindowTest, InASeriesTheClientAreaIsTheRatioOnePictureInWholePixelBlocks) {
  form->Timer3Timer();  // the green lamp lights
  form->LMDMMButton4Click();
  form->LMDMMButton3Click();  // an empty picture fails: task 1 turns red
  DrawShapes();
  ExpectTheRatioOnePictureInBlocks();
}

TEST_F(HiDpiWindowTest, InFreeModeTheClientAreaIsTheRatioOnePictureInWholePixelBlocks) {
  DrawShapes();  // with the hint button disabled and the start button shown
  ExpectTheRatioOnePictureInBlocks();
}

TEST_F(HiDpiWindowTest, ARealClickAtAnAreaPointStampsCentredOnIt) {
  const QPoint points[] = {{250, 217}, {0, 0}, {500, 433}, {37, 401}, {463, 12}};
  for (const QPoint point : points) {
    SCOPED_TRACE("area point (" + std::to_string(point.x()) + ", " + std::to_string(point.y()) +
                 ")");
    const MoveAndClick result = SquareByPointer(DevicePixelOf(point));
    raster::Bitmap expected(figuron::kWorkAreaWidth, figuron::kWorkAreaHeight);
    figuron::ApplyStamp(expected, *figuron::MakeShapeStamp(figuron::skSquare, figuron::kShapeBlue),
                        point.x(), point.y(), figuron::okOr);
    EXPECT_EQ(testsupport::BitmapDiff(expected, form->WorkArea.Picture()), "");
    EXPECT_EQ(result.stamped, result.outline) << "the stamp left the place the outline showed";
  }
}

}  // namespace hidpi
