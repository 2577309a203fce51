// What the main window hands its announcer as the pupil plays by keyboard: the selection keys,
// the box's place once the arrows pause, each stamp, the way back to the last stamp, the stamps
// read back, the lamps at 15 minutes and the series' start; messages of one moment go out as one,
// and an announcement changes no pixel of the window. (What a screen reader makes of them is
// judged with Orca itself, in tests/acceptance/orca_pupil.py.)
#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>

#include "app/ScreenReaderAnnouncer.h"
#include "app/Unit1.h"
#include "controls/FFPBox.h"
#include "controls/SpeedButton.h"
#include "support/ModalCloser.h"
#include "support/TrainerFixture.h"

namespace {

class SpeechTest : public TrainerFixture {
 protected:
  void SetUp() override {
    TrainerFixture::SetUp();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->FlickerFreePaintBox1->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->FlickerFreePaintBox1->hasFocus(); }));
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
  }
  // Waits until the announcer has handed `text` to the screen reader.
  ::testing::AssertionResult Said(const char* text) {
    const QString wanted = QString::fromUtf8(text);
    if (QTest::qWaitFor([&] { return form->Announcer->LastMessage() == wanted; }, 3000))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "last said: \"" << form->Announcer->LastMessage().toStdString() << "\"";
  }
};

TEST_F(SpeechTest, TheKeysAndTheStampsAreSpoken) {
  Key(Qt::Key_3);
  EXPECT_TRUE(Said("Фигура: треугольник, операция: ИЛИ."));
  EXPECT_TRUE(form->SpeedButton6->Down());
  Key(Qt::Key_9);
  EXPECT_TRUE(Said("Фигура: треугольник, операция: ИСКЛЮЧАЮЩЕЕ ИЛИ."));
  EXPECT_TRUE(form->SpeedButton9->Down());
  EXPECT_FALSE(form->SpeedButton1->Down());

  // The place is said once the arrows pause, not at each of them.
  Key(Qt::Key_Right, Qt::ShiftModifier);
  Key(Qt::Key_Right);
  Key(Qt::Key_Up);
  EXPECT_TRUE(Said("Рамка на 11 правее и 1 выше центра поля."));
  Key(Qt::Key_Space);
  EXPECT_TRUE(Said("треугольник, ИСКЛЮЧАЮЩЕЕ ИЛИ: поставлен. Выбор снят."));
  Key(Qt::Key_Space);
  EXPECT_TRUE(Said("Штамп не поставлен: не выбраны фигура и операция."));
  Key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_TRUE(Said("Рамка на 10 ниже последнего штампа."));
  Key(Qt::Key_Home);
  EXPECT_TRUE(Said("Рамка на месте последнего штампа."));
  EXPECT_EQ(form->WorkArea.KeyboardPoint(), (raster::Point{261, 216}));
  Key(Qt::Key_F3);
  EXPECT_TRUE(
      Said("Штампов: 1. 1) треугольник, ИСКЛЮЧАЮЩЕЕ ИЛИ, на 11 правее и 1 выше центра "
           "поля."));
}

TEST_F(SpeechTest, MessagesOfOneMomentGoOutTogether) {
  form->Say("Один.");
  form->Say("Два.");
  form->Say("Один.");
  EXPECT_TRUE(Said("Один. Два."));
}

TEST_F(SpeechTest, TheLampsAndTheSeriesAreSpoken) {
  form->SessionSeconds = 900;
  form->Timer3Timer();
  EXPECT_TRUE(Said("Прошло 15 минут, горит жёлтая лампа."));
  ModalCloser closer;
  form->LMDMMButton4Click();
  EXPECT_TRUE(Said("Задание 1 из 5: построй рисунок по образцу."));
  form->Series.Tick();
  Key(Qt::Key_F4);
  EXPECT_TRUE(Said("Время упражнения 00:01. Общее время 15:01, горит жёлтая лампа."));
}

TEST_F(SpeechTest, AnAnnouncementChangesNoPixel) {
  const QImage before = form->grab().toImage();
  form->Say("Рисунок пуст.");
  ASSERT_TRUE(Said("Рисунок пуст."));
  EXPECT_TRUE(form->Announcer->Notification()->isVisible());
  EXPECT_EQ(form->grab().toImage(), before);
}

}  // namespace
