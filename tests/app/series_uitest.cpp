// An exercise series played through the real main window as a pupil plays it: start, hint, a
// failed check, each task rebuilt from its hint on the working area, the victory and the return
// to free mode; and every one of the 25 targets solved by its hint.
#include <gtest/gtest.h>
#include <QTest>

#include "app/Startup.h"
#include "app/logic/Colors.h"
#include "app/logic/Hints.h"
#include "app/logic/Score.h"
#include "app/logic/TargetTable.h"
#include "app/logic/Targets.h"
#include "controls/FFPBox.h"
#include "controls/Image.h"
#include "controls/LMDMMButton.h"
#include "controls/LMDProgress.h"
#include "controls/Label.h"
#include "controls/SpeedButton.h"
#include "platform/Application.h"
#include "platform/Cursor.h"
#include "platform/Screen.h"
#include "platform/Sound.h"
#include "platform/SystemColors.h"
#include "support/CountingSoundPlayer.h"
#include "support/ModalCloser.h"
#include "support/PupilMoves.h"
#include "support/TrainerFixture.h"

namespace {

using figuron::kBlack;

class SeriesTest : public TrainerFixture {
 protected:
  void SetUp() override {
    SetSoundPlayer(&player);
    TrainerFixture::SetUp();
  }
  void TearDown() override {
    TrainerFixture::TearDown();
    SetSoundPlayer(nullptr);
  }

  // Stamps the current target's hint steps where the overlay shows the target, choosing the
  // operation and the shape on their buttons and clicking the working area as a pupil does.
  void BuildCurrentTarget() {
    figuron::TargetPicture steps = figuron::TargetFor(form->TaskNumber, form->VariantNumber);
    for (const auto& move : testsupport::kPupilMoves)
      if (move.task == steps.task && move.variant == steps.variant) {
        steps.stamps[move.stamp].left = move.at.x;
        steps.stamps[move.stamp].top = move.at.y;
      }
    const raster::Point at = figuron::TargetOffset(
        figuron::kWorkAreaWidth, figuron::kWorkAreaHeight, steps.width, steps.height);
    TSpeedButton* const operations[] = {form->SpeedButton1, form->SpeedButton2, form->SpeedButton3,
                                        form->SpeedButton9};
    TSpeedButton* const shapes[] = {form->SpeedButton4, form->SpeedButton5, form->SpeedButton6,
                                    form->SpeedButton7, form->SpeedButton8};
    for (int i = 0; i < steps.StampCount(); ++i) {
      const figuron::TargetStamp& stamp = steps.stamps[i];
      if (!operations[stamp.operation - 1]->Down()) Click(operations[stamp.operation - 1]);
      Click(shapes[stamp.shape - 1]);
      const QPoint cursor(at.x + stamp.left + 100, at.y + stamp.top + 100);
      SetCursorPosOverride(form->FlickerFreePaintBox1->mapToGlobal(cursor));
      QTest::mouseClick(form->FlickerFreePaintBox1, Qt::LeftButton, {}, cursor);
    }
  }

  QColor SegmentColour(int segment) {
    return form->LMDProgress1->grab().toImage().pixelColor(
        form->LMDProgress1->SegmentRect(segment).center());
  }

  CountingSoundPlayer player;
};

TEST_F(SeriesTest, AWholeSeriesFromStartToVictory) {
  ModalCloser closer;
  Click(form->LMDMMButton4);
  EXPECT_TRUE(form->LMDMMButton1->isEnabled());
  EXPECT_EQ(form->LMDSimpleLabel2->Caption(), QStringLiteral("Построй рисунок по образцу"));
  EXPECT_TRUE(form->LMDMMButton3->isVisible());
  EXPECT_FALSE(form->LMDMMButton4->isVisible());
  EXPECT_TRUE(form->Image1->isVisible());
  EXPECT_EQ(form->LMDProgress1->Value(), 5);
  EXPECT_EQ(form->LMDSimpleLabel1->Caption(), QStringLiteral("00:00"));
  EXPECT_TRUE(form->Timer1->isActive());
  ASSERT_EQ(form->TaskNumber, 1);
  ASSERT_GE(form->VariantNumber, 1);
  ASSERT_LE(form->VariantNumber, 5);
  EXPECT_EQ(form->TaskStatuses[1], 1);
  // The target shows in the overlay colour on the working area.
  raster::Bitmap area;
  form->FlickerFreePaintBox1->PaintInto(area);
  EXPECT_GT(area.CountNot(figuron::kSurface), 6000);
  EXPECT_EQ(area.CountNot(figuron::kSurface) + area.CountNot(figuron::kOverlay),
            static_cast<long long>(area.Width()) * area.Height());

  // A hint.
  Click(form->LMDMMButton1);
  EXPECT_EQ(form->HintCount, 1);
  ASSERT_EQ(closer.Seen().size(), 1);
  EXPECT_TRUE(closer.Seen()[0].startsWith(QStringLiteral("Подсказка|")));
  EXPECT_TRUE(closer.Seen()[0].contains(
      QString::fromStdString(figuron::HintText(form->TaskNumber, form->VariantNumber))));

  // "Готово" on an empty picture fails: red segment, a sound, the warning.
  Click(form->LMDMMButton3);
  EXPECT_EQ(form->FailCount, 1);
  EXPECT_EQ(form->TaskStatuses[1], 2);
  EXPECT_EQ(player.played, QStringList{QStringLiteral("Sound3")});
  ASSERT_EQ(closer.Seen().size(), 2);
  EXPECT_EQ(closer.Seen()[1],
            QStringLiteral("Попробуй еще!|Рисунок существенно\nотличается от образца."));
  EXPECT_EQ(SegmentColour(0), QColor(255, 0, 0));
  EXPECT_EQ(SegmentColour(1), ToQColor(clHighlight));

  for (int task = 1; task <= 5; ++task) {
    ASSERT_EQ(form->TaskNumber, task);
    EXPECT_EQ(SegmentColour(task - 1), task == 1 ? QColor(255, 0, 0) : ToQColor(clBtnHighlight));
    BuildCurrentTarget();
    const qsizetype before = closer.Seen().size();
    Click(form->LMDMMButton3);
    ASSERT_EQ(form->TaskStatuses[task], 3)
        << "TEST" << task << form->VariantNumber << " was not accepted";
    ASSERT_GE(closer.Seen().size(), before + 1);
    EXPECT_EQ(closer.Seen()[before], QStringLiteral("Успех!|Рисунок получился!"));
    if (task < 5) {
      EXPECT_EQ(form->PictureBitmap.CountNot(kBlack), 0) << "the picture is cleared";
      EXPECT_EQ(SegmentColour(task - 1), QColor(0, 255, 0));
    }
  }
  // The failure's sound, then one success sound per task.
  EXPECT_EQ(player.played, QStringList({QStringLiteral("Sound3"), QStringLiteral("Sound2"),
                                        QStringLiteral("Sound2"), QStringLiteral("Sound2"),
                                        QStringLiteral("Sound2"), QStringLiteral("Sound2")}));

  // The victory with the score, then free mode.
  const QString score = QString::fromStdString(
      figuron::ComputeScore(form->ExerciseSeconds, /*failCount=*/1, /*hintCount=*/1));
  ASSERT_GE(closer.Seen().size(), 8);
  EXPECT_EQ(closer.Seen()[7], QStringLiteral("Победа!|Поздравляем с успехом!\nВаши очки: ") +
                                  score + QStringLiteral("."));
  // Then the free-mode help page.
  ASSERT_GE(closer.Seen().size(), 9);
  EXPECT_TRUE(closer.Seen()[8].startsWith(QStringLiteral("Свободный режим|")));
  EXPECT_EQ(form->TaskNumber, 6);
  EXPECT_FALSE(form->LMDMMButton1->isEnabled());
  EXPECT_EQ(form->LMDSimpleLabel2->Caption(), QStringLiteral("Свободный режим"));
  EXPECT_FALSE(form->LMDMMButton3->isVisible());
  EXPECT_TRUE(form->LMDMMButton4->isVisible());
  EXPECT_FALSE(form->Image1->isVisible());
  EXPECT_EQ(form->LMDProgress1->Value(), 0);
  EXPECT_FALSE(form->Timer1->isActive());
  EXPECT_EQ(form->PictureBitmap.CountNot(kBlack), 0);
  for (int task = 1; task <= 5; ++task) EXPECT_EQ(form->TaskStatuses[task], 3);
}

TEST_F(SeriesTest, SoundOffPlaysNothingAndChangesNothingElse) {
  ModalCloser closer;
  form->N10->trigger();
  Click(form->LMDMMButton4);
  Click(form->LMDMMButton3);
  BuildCurrentTarget();
  Click(form->LMDMMButton3);  // solved: still silent
  EXPECT_EQ(form->TaskStatuses[1], 3);
  EXPECT_EQ(player.played, QStringList{});
  EXPECT_EQ(form->FailCount, 1);
  EXPECT_EQ(closer.Seen().size(), 2);
}

TEST_F(SeriesTest, ANewSeriesResetsCountersButNotTheSessionClock) {
  ModalCloser closer;
  Click(form->LMDMMButton4);
  Click(form->LMDMMButton1);
  Click(form->LMDMMButton3);
  form->Timer1Timer();
  form->Timer3Timer();
  form->LMDMMButton4Click();  // a series started anew
  EXPECT_EQ(form->FailCount, 0);
  EXPECT_EQ(form->HintCount, 0);
  EXPECT_EQ(form->ExerciseSeconds, 0);
  EXPECT_EQ(form->TaskNumber, 1);
  EXPECT_EQ(form->SessionSeconds, 1);
}

// Every target, whichever variant the series picks, can be solved by following its hint.
TEST_F(SeriesTest, EveryTargetIsSolvedByItsHint) {
  ModalCloser closer;
  for (const figuron::TargetPicture& target : figuron::TargetTable) {
    form->LMDMMButton4Click();
    form->TaskNumber = target.task;
    do form->LoadNextTarget();
    while (form->VariantNumber != target.variant);
    form->N4Click();
    BuildCurrentTarget();
    Click(form->LMDMMButton3);
    EXPECT_EQ(form->TaskStatuses[target.task], 3)
        << figuron::TargetResourceName(target.task, target.variant) << " failed its hint";
    if (target.task == 5) {
      EXPECT_FALSE(form->LMDMMButton1->isEnabled());
    }
  }
}

}  // namespace
