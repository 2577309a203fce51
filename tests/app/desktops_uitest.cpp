// The working area where the platform knows the cursor only partly: the leave event takes the
// outline away, and a stamp lands under the click, also when Qt's idea of the window's place on
// the screen disagrees with the window system.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>

#include "controls/SpeedButton.h"
#include "logic/Colors.h"
#include "logic/Shapes.h"
#include "platform/Cursor.h"
#include "support/TrainerFixture.h"

namespace {

using figuron::kShapeBlue;
using figuron::kSurface;

class DesktopsTest : public TrainerFixture {
 protected:
  // A left click on the working area at `local`, whose screen position the window system reports
  // as `screen`, with the cursor read back at `cursor` (all in screen pixels but `local`).
  void ClickReported(const QPoint& local, const QPoint& screen, const QPoint& cursor) {
    SetCursorPosOverride(cursor);
    QWidget* area = form->FlickerFreePaintBox1;
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      const Qt::MouseButtons held =
          type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton;
      QMouseEvent event(type, QPointF(local), QPointF(screen), Qt::LeftButton, held,
                        Qt::NoModifier);
      QCoreApplication::sendEvent(area, &event);
    }
  }
  // The centre of the stamped square: the middle of its blue box in the picture.
  QPoint StampCentre() {
    const raster::Bitmap& picture = form->WorkArea.Picture();
    int left = picture.Width(), top = picture.Height(), right = -1, bottom = -1;
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x)
        if (picture.PixelAt(x, y) == kShapeBlue) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    return right < 0 ? QPoint(-1, -1) : QPoint((left + right + 1) / 2, (top + bottom + 1) / 2);
  }
};

TEST_F(DesktopsTest, LeavingTheAreaTakesTheOutlineAwayEvenWhereTheCursorSeemsInside) {
  QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
  MoveTo(250, 200);
  ASSERT_GT(Area().CountNot(kSurface), 0);
  // The platform still reports the last position inside, as Wayland does once the pointer is gone.
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(form->FlickerFreePaintBox1, &leave);
  EXPECT_TRUE(form->WorkArea.OutlineHidden());
  EXPECT_EQ(Area().CountNot(kSurface), 0);
  // The next move brings the outline back.
  MoveTo(100, 100);
  EXPECT_FALSE(form->WorkArea.OutlineHidden());
  EXPECT_GT(Area().CountNot(kSurface), 0);
}

TEST_F(DesktopsTest, StampLandsUnderTheClickWhereTheScreenPlaceIsWrong) {
  const QPoint at(250, 200);
  const QPoint mapped = form->FlickerFreePaintBox1->mapToGlobal(at);
  const struct {
    const char* what;
    QPoint screen, cursor, centre;
  } cases[] = {
      // Qt's mapping agrees with the window system: the click's own place, though the pointer
      // moved on by 7 pixels before the click was handled.
      {"mapping agrees", mapped, mapped + QPoint(7, 0), at},
      // A compositor's frame Qt did not count: the window system's positions are 6, 27 further.
      {"frame not counted", mapped + QPoint(6, 27), mapped + QPoint(6, 27), at},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    form->N4Click();
    QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
    ClickReported(at, c.screen, c.cursor);
    EXPECT_EQ(StampCentre(), c.centre);
  }
}

}  // namespace
