// An exercise series played through the real main window as a pupil plays it: start, hint, a
// failed check, each task rebuilt from its hint on the working area, the victory and the return
// to free mode; and every one of the 25 targets solved by its hint.
#include <gtest/gtest.h>
#include <QTest>
#include <QTimer>
#include <optional>

#include "app/Startup.h"
#include "controls/FFPBox.h"
#include "controls/Image.h"
#include "controls/LMDMMButton.h"
#include "controls/LMDProgress.h"
#include "controls/Label.h"
#include "controls/SpeedButton.h"
#include "logic/Colors.h"
#include "logic/Hints.h"
#include "logic/Score.h"
#include "logic/TargetTable.h"
#include "logic/Targets.h"
#include "platform/Application.h"
#include "platform/Cursor.h"
#include "platform/Screen.h"
#include "platform/Sound.h"
#include "platform/SystemColors.h"
#include "support/CountingSoundPlayer.h"
#include "support/ModalCloser.h"
#include "support/Pupil.h"
#include "support/TrainerFixture.h"

namespace {

using figuron::kBlack;

class SeriesTest : public TrainerFixture {
 protected:
  void SetUp() override {
    SetSoundPlayer(&player);
    TrainerFixture::SetUp();
    // The exercise clock ticks only when the test says so; it still tells whether it runs.
    form->Timer1->setInterval(24 * 3600 * 1000);
    pupil.emplace(*form);
  }
  void TearDown() override {
    pupil.reset();
    TrainerFixture::TearDown();
    SetSoundPlayer(nullptr);
  }

  QColor SegmentColour(int segment) {
    return form->LMDProgress1->grab().toImage().pixelColor(
        form->LMDProgress1->SegmentRect(segment).center());
  }

  const figuron::TSeries& Series() const { return form->Series; }

  CountingSoundPlayer player;
  std::optional<testsupport::Pupil> pupil;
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
  ASSERT_EQ(Series().TaskNumber(), 1);
  ASSERT_GE(Series().VariantNumber(), 1);
  ASSERT_LE(Series().VariantNumber(), 5);
  EXPECT_EQ(Series().TaskStatuses()[1], figuron::tsCurrent);
  // The target shows in the overlay colour on the working area.
  raster::Bitmap area;
  form->FlickerFreePaintBox1->PaintInto(area);
  EXPECT_GT(area.CountNot(figuron::kSurface), 6000);
  EXPECT_EQ(area.CountNot(figuron::kSurface) + area.CountNot(figuron::kOverlay),
            static_cast<long long>(area.Width()) * area.Height());

  // A hint.
  Click(form->LMDMMButton1);
  EXPECT_EQ(Series().HintCount(), 1);
  ASSERT_EQ(closer.Seen().size(), 1);
  EXPECT_TRUE(closer.Seen()[0].startsWith(QStringLiteral("Подсказка|")));
  EXPECT_TRUE(closer.Seen()[0].contains(
      QString::fromStdString(figuron::HintText(Series().TaskNumber(), Series().VariantNumber()))));

  // "Готово" on an empty picture fails: red segment, a sound, the warning. Twice, so that the
  // failures and the hints differ in the score.
  for (int fails = 1; fails <= 2; ++fails) {
    Click(form->LMDMMButton3);
    EXPECT_EQ(Series().FailCount(), fails);
    EXPECT_EQ(Series().TaskStatuses()[1], figuron::tsFailed);
    EXPECT_EQ(player.played, QStringList(fails, QStringLiteral("Sound3")));
    ASSERT_EQ(closer.Seen().size(), 1 + fails);
    EXPECT_EQ(closer.Seen()[fails],
              QStringLiteral("Попробуй еще!|Рисунок существенно\nотличается от образца."));
    EXPECT_EQ(SegmentColour(0), QColor(255, 0, 0));
    EXPECT_EQ(SegmentColour(1), ToQColor(clHighlight));
  }
  // Ten minutes of the exercise clock.
  for (int second = 0; second < 600; ++second) form->Timer1Timer();
  EXPECT_EQ(form->LMDSimpleLabel1->Caption(), QStringLiteral("10:00"));

  for (int task = 1; task <= 5; ++task) {
    ASSERT_EQ(Series().TaskNumber(), task);
    EXPECT_EQ(SegmentColour(task - 1), task == 1 ? QColor(255, 0, 0) : ToQColor(clBtnHighlight));
    pupil->BuildCurrentTarget();
    const qsizetype before = closer.Seen().size();
    Click(form->LMDMMButton3);
    ASSERT_EQ(Series().TaskStatuses()[task], figuron::tsSolved)
        << "TEST" << task << Series().VariantNumber() << " was not accepted";
    ASSERT_GE(closer.Seen().size(), before + 1);
    EXPECT_EQ(closer.Seen()[before], QStringLiteral("Успех!|Рисунок получился!"));
    if (task < 5) {
      EXPECT_EQ(form->WorkArea.Picture().CountNot(kBlack), 0) << "the picture is cleared";
      EXPECT_EQ(SegmentColour(task - 1), QColor(0, 255, 0));
    }
  }
  // The failures' sounds, then one success sound per task.
  EXPECT_EQ(player.played,
            QStringList(2, QStringLiteral("Sound3")) + QStringList(5, QStringLiteral("Sound2")));

  // The victory with the score of 600 s, 2 failures and 1 hint: 150 + 90 + 90 (with the counts
  // swapped it would be 150 + 95 + 80). Then free mode.
  ASSERT_GE(closer.Seen().size(), 9);
  EXPECT_EQ(closer.Seen()[8], QStringLiteral("Победа!|Поздравляем с успехом!\nВаши очки: 330."));
  // Then the free-mode help page.
  ASSERT_GE(closer.Seen().size(), 10);
  EXPECT_TRUE(closer.Seen()[9].startsWith(QStringLiteral("Свободный режим|")));
  EXPECT_EQ(Series().TaskNumber(), 6);
  EXPECT_FALSE(form->LMDMMButton1->isEnabled());
  EXPECT_EQ(form->LMDSimpleLabel2->Caption(), QStringLiteral("Свободный режим"));
  EXPECT_FALSE(form->LMDMMButton3->isVisible());
  EXPECT_TRUE(form->LMDMMButton4->isVisible());
  EXPECT_FALSE(form->Image1->isVisible());
  EXPECT_EQ(form->LMDProgress1->Value(), 0);
  EXPECT_FALSE(form->Timer1->isActive());
  EXPECT_EQ(form->WorkArea.Picture().CountNot(kBlack), 0);
  for (int task = 1; task <= 5; ++task) EXPECT_EQ(Series().TaskStatuses()[task], figuron::tsSolved);
}

TEST_F(SeriesTest, SoundOffPlaysNothingAndChangesNothingElse) {
  ModalCloser closer;
  form->N10->trigger();
  Click(form->LMDMMButton4);
  Click(form->LMDMMButton3);
  pupil->BuildCurrentTarget();
  Click(form->LMDMMButton3);  // solved: still silent
  EXPECT_EQ(Series().TaskStatuses()[1], figuron::tsSolved);
  EXPECT_EQ(player.played, QStringList{});
  EXPECT_EQ(Series().FailCount(), 1);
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
  EXPECT_EQ(Series().FailCount(), 0);
  EXPECT_EQ(Series().HintCount(), 0);
  EXPECT_EQ(Series().ExerciseSeconds(), 0);
  EXPECT_EQ(Series().TaskNumber(), 1);
  EXPECT_EQ(form->SessionSeconds, 1);
}

// "Готово"'s and "Подсказка"'s handlers can also run outside a series (a demonstration's step may
// name them): before the first series and after a finished one there is no task to judge or to
// hint at, and nothing happens.
TEST_F(SeriesTest, ACheckOrAHintOutsideASeriesDoesNothing) {
  ModalCloser closer;
  const auto expect_nothing = [&](const char* when, int task, const char* statuses) {
    const qsizetype dialogs = closer.Seen().size();
    const QStringList sounds = player.played;
    const int fails = Series().FailCount();
    const int hints = Series().HintCount();
    form->LMDMMButton3Click();
    form->LMDMMButton1Click();
    EXPECT_EQ(Series().HintCount(), hints) << when;
    EXPECT_EQ(closer.Seen().size(), dialogs) << when;
    EXPECT_EQ(player.played, sounds) << when;
    EXPECT_EQ(Series().FailCount(), fails) << when;
    EXPECT_EQ(Series().TaskNumber(), task) << when;
    std::string shown;
    for (int t = 1; t <= 5; ++t) shown += char('0' + Series().TaskStatuses()[t]);
    EXPECT_EQ(shown, statuses) << when;
    EXPECT_FALSE(form->LMDMMButton1->isEnabled()) << when << ": still free mode";
  };
  expect_nothing("before the first series", 0, "00000");

  form->Series = figuron::TSeries([](int) { return 0; });
  Click(form->LMDMMButton4);
  Click(form->LMDMMButton3);  // one failure
  for (int task = 1; task <= 5; ++task) {
    pupil->BuildCurrentTarget();
    Click(form->LMDMMButton3);
  }
  ASSERT_EQ(Series().TaskNumber(), 6);
  ASSERT_EQ(Series().FailCount(), 1);
  expect_nothing("after a finished series", 6, "33333");
}

// Every target, whichever variant the series picks, can be solved by following its hint: five
// series, each drawing one variant for all its tasks, played to their victory.
TEST_F(SeriesTest, EveryTargetIsSolvedByItsHint) {
  ModalCloser closer;
  for (int variant = 1; variant <= figuron::kVariantCount; ++variant) {
    form->Series = figuron::TSeries([variant](int) { return variant - 1; });
    Click(form->LMDMMButton4);
    for (int task = 1; task <= 5; ++task) {
      ASSERT_EQ(Series().TaskNumber(), task);
      ASSERT_EQ(Series().VariantNumber(), variant);
      pupil->BuildCurrentTarget();
      Click(form->LMDMMButton3);
      EXPECT_EQ(Series().TaskStatuses()[task], figuron::tsSolved)
          << figuron::TargetResourceName(task, variant) << " failed its hint";
      if (Series().TaskStatuses()[task] != figuron::tsSolved) return;
    }
    EXPECT_FALSE(form->LMDMMButton1->isEnabled()) << "the series is over";
    EXPECT_EQ(Series().FailCount(), 0);
  }
}

}  // namespace
