// Keyboard play in the main window: the Tab order, Space and Enter on the focused button, the
// arrows moving the stamp box in the working area and Space or Enter stamping exactly where a click
// at that point stamps; the focus frame shows only for the keyboard and never on the area itself.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <span>

#include "app/Unit1.h"
#include "controls/FFPBox.h"
#include "controls/LMDMMButton.h"
#include "controls/Panel.h"
#include "controls/SpeedButton.h"
#include "support/BitmapText.h"
#include "support/TrainerFixture.h"

namespace {

class KeyboardTest : public TrainerFixture {
 protected:
  void SetUp() override {
    TrainerFixture::SetUp();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    // The focus comes back from the closed help page in its own time.
    ASSERT_TRUE(QTest::qWaitFor([this] {
      return QApplication::focusWidget() && QApplication::focusWidget()->window() == form;
    }));
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, static_cast<Qt::Key>(key), modifiers);
  }
  // Tab until `control` has the focus; false after a full round.
  bool TabTo(QWidget* control) {
    for (int i = 0; i < 20 && QApplication::focusWidget() != control; ++i) Key(Qt::Key_Tab);
    return QApplication::focusWidget() == control;
  }
};

TEST_F(KeyboardTest, TabGoesThroughOperationsShapesWorkingAreaAndTheRightHandButtons) {
  QWidget* const order[] = {form->SpeedButton1,         form->SpeedButton2, form->SpeedButton3,
                            form->SpeedButton9,         form->SpeedButton4, form->SpeedButton5,
                            form->SpeedButton6,         form->SpeedButton7, form->SpeedButton8,
                            form->FlickerFreePaintBox1, form->LMDMMButton4, form->LMDMMButton2};
  ASSERT_TRUE(TabTo(order[0]));
  for (QWidget* next : std::span(order).subspan(1)) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << "the disabled and hidden buttons are skipped";
  }
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), order[0]) << "round again";
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), form->LMDMMButton2) << "Shift+Tab goes back";

  // A mouse press gives no control the focus.
  Click(form->SpeedButton5);
  EXPECT_EQ(QApplication::focusWidget(), form->LMDMMButton2);
}

TEST_F(KeyboardTest, SpaceAndEnterPressTheFocusedButton) {
  ASSERT_TRUE(TabTo(form->SpeedButton6));
  Key(Qt::Key_Space);
  EXPECT_TRUE(form->SpeedButton6->Down());
  Key(Qt::Key_Return);
  EXPECT_FALSE(form->SpeedButton6->Down()) << "a second press releases it";
  ASSERT_TRUE(TabTo(form->SpeedButton2));
  Key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_TRUE(form->SpeedButton2->Down());
  EXPECT_FALSE(form->SpeedButton1->Down());

  ModalCloser closer;
  ASSERT_TRUE(TabTo(form->LMDMMButton4));
  Key(Qt::Key_Return);
  EXPECT_TRUE(form->ExerciseRunning()) << "Enter on \"Начать игру\" starts a series";
}

// The keyboard's outline and stamp at a point equal the mouse's at the same point, pixel for pixel.
TEST_F(KeyboardTest, ArrowsMoveTheStampBoxAndEnterStampsAsAClickThere) {
  form->SpeedButton7->SetDown(true);  // cross
  ASSERT_TRUE(TabTo(form->FlickerFreePaintBox1));
  EXPECT_EQ(form->WorkArea.KeyboardPoint(), (raster::Point{250, 217}))
      << "the box starts in the middle";
  for (int i = 0; i < 3; ++i) Key(Qt::Key_Right, Qt::ShiftModifier);
  Key(Qt::Key_Right);
  Key(Qt::Key_Up);
  Key(Qt::Key_Up);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(form->WorkArea.KeyboardPoint(), (raster::Point{281, 225}));
  const raster::Bitmap by_keys = Area();
  form->Timer2Timer();  // the pointer is far outside; the keyboard's outline stays
  EXPECT_EQ(testsupport::BitmapDiff(by_keys, Area()), "");
  Key(Qt::Key_Return);
  const raster::Bitmap picture_by_keys = form->WorkArea.Picture();
  const raster::Bitmap after_keys = Area();

  form->N4Click();
  form->SpeedButton1->SetDown(true);
  form->SpeedButton7->SetDown(true);
  MoveTo(281, 225);
  EXPECT_EQ(testsupport::BitmapDiff(by_keys, Area()), "") << "the outline shows where the box is";
  ClickAt(281, 225);
  EXPECT_EQ(testsupport::BitmapDiff(picture_by_keys, form->WorkArea.Picture()), "");
  EXPECT_EQ(testsupport::BitmapDiff(after_keys, Area()), "");
  EXPECT_EQ(form->WorkArea.KeyboardPoint(), (raster::Point{281, 225}))
      << "the keyboard goes on from the pointer";

  // The box stays within the area.
  for (int i = 0; i < 60; ++i) Key(Qt::Key_Left, Qt::ShiftModifier);
  for (int i = 0; i < 60; ++i) Key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(form->WorkArea.KeyboardPoint(), (raster::Point{0, 433}));
}

TEST_F(KeyboardTest, TheFocusFrameShowsForTheKeyboardOnlyAndLeavesTheWorkingAreaAlone) {
  form->SpeedButton4->SetDown(true);
  const QImage area_before = form->FlickerFreePaintBox1->grab().toImage();
  const QImage panel_before = form->Panel2->grab().toImage();
  ASSERT_TRUE(TabTo(form->FlickerFreePaintBox1));
  EXPECT_FALSE(form->Panel2->FocusFrame().isEmpty());
  const QImage panel_focused = form->Panel2->grab().toImage();
  EXPECT_NE(panel_focused, panel_before) << "the frame shows on the area's panel";
  // Inside the area only the outline differs from before: the frame lies outside it.
  const QImage area_focused = form->FlickerFreePaintBox1->grab().toImage();
  int changed = 0, not_outline = 0;
  for (int y = 0; y < area_focused.height(); ++y)
    for (int x = 0; x < area_focused.width(); ++x)
      if (area_focused.pixel(x, y) != area_before.pixel(x, y)) {
        ++changed;
        not_outline += (area_focused.pixel(x, y) & 0xffffff) != 0x0f0f0f;
      }
  EXPECT_GT(changed, 0) << "the outline appears with the focus";
  EXPECT_EQ(not_outline, 0);

  Key(Qt::Key_Tab);
  EXPECT_TRUE(form->Panel2->FocusFrame().isEmpty());
  EXPECT_EQ(form->FlickerFreePaintBox1->grab().toImage(), area_before)
      << "the keyboard's outline goes with the focus";
  EXPECT_EQ(form->Panel2->grab().toImage(), panel_before);
}

}  // namespace
