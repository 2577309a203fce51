// The real main window, driven headless as a pupil would: layout, selections, stamping, the
// outline that follows the cursor and its watch, "Очистить", the sound switch, exit and the
// display checks.
#include <gtest/gtest.h>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/Startup.h"
#include "app/Unit1.h"
#include "controls/FFPBox.h"
#include "controls/Image.h"
#include "controls/LMDBackPanel.h"
#include "controls/LMDMMButton.h"
#include "controls/LMDProgress.h"
#include "controls/LMDProgressFill.h"
#include "controls/Label.h"
#include "controls/Panel.h"
#include "controls/SpeedButton.h"
#include "docs/component/DocsComponent.h"
#include "logic/Colors.h"
#include "logic/Names.h"
#include "logic/OperationKind.h"
#include "logic/Shapes.h"
#include "platform/Application.h"
#include "platform/BitmapImage.h"
#include "platform/Cursor.h"
#include "platform/Screen.h"
#include "platform/SystemColors.h"
#include "support/BitmapText.h"
#include "support/ModalCloser.h"
#include "support/TrainerFixture.h"

namespace {

using figuron::kOutline;
using figuron::kShapeBlue;
using figuron::kSurface;
using raster::Bitmap;

// These tests begin where the fixture leaves the window: first activation done, free mode, OR
// down, no shape and an empty area. Checks of the state before or during that activation use plain
// TEST and build their own forms.
class MainWindowTest : public TrainerFixture {
 protected:
  void Press(TSpeedButton* button) { Click(button); }
};

TEST_F(MainWindowTest, WindowAndControlsAreLaidOutAsDesigned) {
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Фигурон"));
  EXPECT_EQ(form->centralWidget()->size(), QSize(792, 554));
  EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "the window must not be resizable";
  EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);

  // geometry() is relative to the parent widget, so several controls can share a position such as
  // (10, 10) while standing in different panels. Moving a control to another parent changes its
  // expected rectangle even if it stays in the same place on screen.
  const struct {
    QWidget* control;
    QRect geometry;
  } layout[] = {
      {form->SpeedButton1, {103, 3, 92, 30}},
      {form->SpeedButton2, {207, 3, 72, 30}},
      {form->SpeedButton3, {291, 3, 82, 30}},
      {form->SpeedButton9, {385, 3, 222, 30}},
      {form->Panel1, {3, 40, 617, 460}},
      {form->Panel3, {10, 10, 81, 361}},
      {form->SpeedButton4, {10, 10, 61, 61}},
      {form->SpeedButton5, {10, 80, 61, 61}},
      {form->SpeedButton6, {10, 150, 61, 61}},
      {form->SpeedButton7, {10, 220, 61, 61}},
      {form->SpeedButton8, {10, 290, 61, 61}},
      {form->Panel2, {100, 10, 507, 440}},
      {form->FlickerFreePaintBox1, {3, 3, 501, 434}},
      {form->LMDProgress1, {4, 507, 615, 40}},
      {form->LMDBackPanel1, {628, 3, 160, 544}},
      {form->Image6, {10, 10, 40, 40}},
      {form->Image3, {61, 10, 40, 40}},
      {form->Image5, {111, 10, 40, 40}},
      {form->Image4, {11, 60, 140, 40}},
      {form->LMDSimpleLabel1, {41, 70, 80, 20}},
      {form->Label2, {40, 100, 81, 20}},
      {form->LMDMMButton1, {5, 135, 150, 40}},
      {form->LMDSimpleLabel2, {2, 190, 155, 81}},
      {form->LMDBackPanel3, {2, 280, 155, 250}},
      {form->Image1, {2, 11, 150, 130}},
      {form->LMDMMButton4, {2, 11, 150, 40}},
      {form->LMDMMButton2, {2, 151, 150, 40}},
      {form->LMDMMButton3, {2, 201, 150, 40}},
  };
  for (const auto& c : layout)
    EXPECT_EQ(c.control->geometry(), c.geometry) << c.control->metaObject()->className();

  EXPECT_EQ(form->LMDSimpleLabel1->Caption(), QStringLiteral("00:00"));
  EXPECT_EQ(form->Label2->Caption(), QStringLiteral("Время"));
  // The captions are the names the hints, the help and the screen reader use.
  const struct {
    // Each caption is compared with the source text of its name, so a change to either one alone
    // fails here.
    QString shown;
    figuron::TText name;
  } captions[] = {
      {form->SpeedButton1->Caption(), figuron::OperationName(figuron::okOr)},
      {form->SpeedButton2->Caption(), figuron::OperationName(figuron::okAnd)},
      {form->SpeedButton3->Caption(), figuron::OperationName(figuron::okNot)},
      {form->SpeedButton9->Caption(), figuron::OperationName(figuron::okXor)},
      {form->LMDSimpleLabel2->Caption(), figuron::kFreeModeText},
      {form->LMDMMButton1->Caption(), figuron::kHintCaption},
      {form->LMDMMButton4->Caption(), figuron::kStartCaption},
      {form->LMDMMButton2->Caption(), figuron::kClearCaption},
      {form->LMDMMButton3->Caption(), figuron::kReadyCaption},
      {form->N4->text(), figuron::kClearCaption},
      {form->N5->text(), figuron::kReadyCaption},
      {form->N11->text(), figuron::kMethodsHelp.caption},
  };
  for (const auto& c : captions) EXPECT_EQ(c.shown, QString::fromUtf8(c.name.source));
  EXPECT_FALSE(form->LMDMMButton1->isEnabled());
  EXPECT_EQ(form->N6->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_TRUE(form->N10->isChecked());
  EXPECT_EQ(form->N10->text(), QString::fromUtf8(figuron::kSoundOnCaption.source));
  EXPECT_EQ(form->FlickerFreePaintBox1->Color(), kSurface);
  // Tab reaches the working area for keyboard play; a mouse press gives it no focus.
  EXPECT_EQ(form->FlickerFreePaintBox1->focusPolicy(), Qt::TabFocus);
}

TEST(MainWindowStart, BeforeTheFirstActivationBothButtonsShowAndTheClockRuns) {
  // The override must stand before the forms are built, because the display checks run while
  // TForm1 is constructed. A 24-bit 1024 by 768 screen passes them, so no message box can hold up
  // the test.
  SetScreenInfoOverride(ScreenInfo{24, 1024, 768});
  TApplication::Instance().Initialize();
  TFiguronForms forms;
  SetScreenInfoOverride(std::nullopt);
  const TForm1& form = forms.Form1;
  // The window has not been shown, so isVisible() would be false for every child. isVisibleTo()
  // tells whether the button would show once its panel does.
  EXPECT_TRUE(form.LMDMMButton3->isVisibleTo(form.LMDBackPanel3));
  EXPECT_TRUE(form.LMDMMButton4->isVisibleTo(form.LMDBackPanel3));
  EXPECT_EQ(form.LMDProgress1->Value(), 5);
  EXPECT_TRUE(form.Timer1->isActive()) << "the exercise clock runs from creation";
  EXPECT_TRUE(form.OnFirstActivate != nullptr);
}

TEST(MainWindowStart, FirstActivationShowsTheSplashThenEntersFreeMode) {
  SetScreenInfoOverride(ScreenInfo{24, 1024, 768});
  TApplication::Instance().Initialize();
  SplashTicks = 0;  // a new run of the program
  TFiguronForms forms;
  SetScreenInfoOverride(std::nullopt);
  // The closer must exist before show(): activation opens modal dialogs, and nobody else is there
  // to close them.
  ModalCloser closer;
  forms.Form1.show();
  // The activation handler clears itself, so an empty OnFirstActivate is the sign that the start
  // has run. The wait keeps the event loop turning meanwhile.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !forms.Form1.OnFirstActivate; }, 10000));
  // At least one and not exactly one: the start may show other dialogs, and only the first is
  // checked as the splash.
  ASSERT_GE(closer.Seen().size(), 1);
  EXPECT_TRUE(closer.Seen()[0].startsWith(QStringLiteral("О программе|")))
      << closer.Seen()[0].toStdString();
  EXPECT_FALSE(forms.Form1.LMDMMButton3->isVisible());
  // The about box from the menu: the same form with its button and no fill.
  const qsizetype before = closer.Seen().size();
  // trigger() returns only after the modal box has been closed, so its entry can be counted on the
  // next line.
  forms.Form1.N8->trigger();
  ASSERT_EQ(closer.Seen().size(), before + 1);
  EXPECT_TRUE(closer.Seen().last().startsWith(QStringLiteral("О программе|")));
  // The box is closed by now; isVisibleTo() still tells which of its parts were set to show.
  EXPECT_TRUE(forms.Form9.LMDButton1->isVisibleTo(&forms.Form9));
  EXPECT_FALSE(forms.Form9.LMDProgressFill1->isVisibleTo(&forms.Form9));
}

TEST_F(MainWindowTest, FirstActivationEntersFreeModeOnlyOnce) {
  EXPECT_FALSE(form->OnFirstActivate) << "the activation handler detaches itself";
  EXPECT_FALSE(form->LMDMMButton3->isVisible());
  EXPECT_TRUE(form->LMDMMButton4->isVisible());
  // Before activation the meter stood at 5 and the clock ran; entering free mode takes the meter
  // to 0 and stops the clock.
  EXPECT_EQ(form->LMDProgress1->Value(), 0);
  EXPECT_FALSE(form->Timer1->isActive());
  // Later activations do nothing.
  form->LMDMMButton3->show();
  // The button shown just above is the marker: entering free mode hides it, so it would vanish if
  // this second call did the first activation's work again.
  form->FormActivate();
  EXPECT_TRUE(form->LMDMMButton3->isVisible());
}

TEST_F(MainWindowTest, StartsWithOrDownAndNoShape) {
  EXPECT_EQ(form->SelectedOperation(), figuron::okOr);
  EXPECT_EQ(form->SelectedShape(), figuron::skNone);
  EXPECT_EQ(Area().CountNot(kSurface), 0);
}

TEST_F(MainWindowTest, OutlineFollowsTheCursorAndAClickStampsTheShape) {
  Press(form->SpeedButton4);  // square
  ASSERT_EQ(form->SelectedShape(), figuron::skSquare);
  MoveTo(250, 200);
  Bitmap area = Area();
  // The square's outline ring covers x 150..349, y 100..299 in the outline colour.
  EXPECT_EQ(area.PixelAt(150, 100), kOutline);
  EXPECT_EQ(area.PixelAt(349, 299), kOutline);
  EXPECT_EQ(area.PixelAt(250, 200), kSurface);
  // The ring is one pixel wide: 200 * 200 - 198 * 198 = 796, which is 4 * 199 with each corner
  // counted once.
  EXPECT_EQ(area.CountNot(kSurface), 4 * 199);

  ClickAt(250, 200);
  area = Area();
  // Exactly the 40000 pixels of the square: no trace of the outline is left outside the stamp.
  EXPECT_EQ(area.CountNot(kSurface), 200 * 200);
  EXPECT_EQ(area.PixelAt(150, 100), kShapeBlue);
  EXPECT_EQ(area.PixelAt(349, 299), kShapeBlue);
  // The square runs from 250 - 100 = 150 to 250 + 99 = 349, so x 350 is the first column outside
  // it.
  EXPECT_EQ(area.PixelAt(350, 200), kSurface);
  // Both selections are consumed by the stamp; the next move shows no outline.
  EXPECT_EQ(form->SelectedShape(), figuron::skNone);
  EXPECT_EQ(form->SelectedOperation(), figuron::okNone);
  MoveTo(100, 100);
  // An outline round (100, 100) would reach beyond the stamp and raise the count, so an unchanged
  // 40000 means none was drawn.
  EXPECT_EQ(Area().CountNot(kSurface), 200 * 200);
}

TEST_F(MainWindowTest, OperationsCombineStampsOnTheWorkingArea) {
  // OR a square, then XOR a circle at the same place: the square's corners stay.
  Press(form->SpeedButton4);
  // Only a shape had to be chosen, since OR is down from the start. The stamp releases both
  // selections, so the operation and the shape must be pressed again before the next click.
  ClickAt(250, 200);
  Press(form->SpeedButton9);
  Press(form->SpeedButton5);
  ClickAt(250, 200);
  Bitmap area = Area();
  // The corner pixel belongs to the square alone and XOR keeps it; the centre is in both shapes,
  // so XOR takes it out.
  EXPECT_EQ(area.PixelAt(151, 101), kShapeBlue);
  EXPECT_EQ(area.PixelAt(250, 200), kSurface);
  // AND with a small-area shape far away erases everything. (QTest takes (0, 0) for the centre.)
  Press(form->SpeedButton2);
  Press(form->SpeedButton4);
  // The square stamped here covers x from -99 to 100, while the picture begins at x 150. They
  // share no pixel, so AND leaves nothing.
  ClickAt(1, 1);
  EXPECT_EQ(Area().CountNot(kSurface), 0);
}

TEST_F(MainWindowTest, ClickWithoutShapeOrOperationChangesNothing) {
  ClickAt(250, 200);  // OR down, no shape
  EXPECT_EQ(Area().CountNot(kSurface), 0);
  EXPECT_EQ(form->SelectedOperation(), figuron::okOr);
  // Pressing the button that is already down lets it up, which is how a pupil can come to have a
  // shape but no operation.
  Press(form->SpeedButton1);  // releases OR: no operation
  Press(form->SpeedButton6);
  ClickAt(250, 200);
  // The picture itself is examined, not the painted area, because the triangle is still selected
  // and its outline may be on the screen. An empty picture is black; the surface colour belongs to
  // the painted area.
  EXPECT_EQ(form->WorkArea.Picture().CountNot(figuron::kBlack), 0);
  EXPECT_EQ(form->SelectedShape(), figuron::skTriangle) << "the shape stays selected";
}

TEST_F(MainWindowTest, OutlineVanishesAfterTheCursorLeavesTheArea) {
  Press(form->SpeedButton8);
  MoveTo(250, 200);
  ASSERT_GT(Area().CountNot(kSurface), 0);
  ASSERT_FALSE(form->WorkArea.OutlineHidden());
  // Still inside: the watch keeps the outline.
  form->Timer2Timer();
  EXPECT_GT(Area().CountNot(kSurface), 0);
  // Outside (x = 501 counts as outside): within a tick of the real 500 ms timer it is gone.
  SetCursorPosOverride(form->FlickerFreePaintBox1->mapToGlobal(QPoint(501, 200)));
  QElapsedTimer clock;
  clock.start();
  // The wait allows 2000 ms, more than the 1000 ms checked below, so a late tick is reported as
  // late and not as missing. One period is 500 ms, which leaves another period for a slow machine.
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->WorkArea.OutlineHidden(); }, 2000));
  EXPECT_LT(clock.elapsed(), 1000);
  EXPECT_EQ(Area().CountNot(kSurface), 0);
}

TEST_F(MainWindowTest, ClearEmptiesThePictureAndSelectsOr) {
  Press(form->SpeedButton5);
  ClickAt(250, 200);
  Press(form->SpeedButton3);
  Press(form->SpeedButton7);
  // Guards the test itself: without something painted, the check after the clearing would pass for
  // nothing.
  ASSERT_GT(Area().CountNot(kSurface), 0);
  QTest::mouseClick(form->LMDMMButton2, Qt::LeftButton);
  EXPECT_EQ(Area().CountNot(kSurface), 0);
  // NOT and the cross were chosen before the clearing, so OR and no shape are real changes here.
  EXPECT_EQ(form->SelectedOperation(), figuron::okOr);
  EXPECT_EQ(form->SelectedShape(), figuron::skNone);
  // The menu item does the same.
  Press(form->SpeedButton4);
  // The square can be stamped without pressing an operation, because the clearing has just put OR
  // down.
  ClickAt(100, 100);
  form->N4->trigger();
  EXPECT_EQ(Area().CountNot(kSurface), 0);
}

TEST_F(MainWindowTest, PressingClearShowsThePressedFace) {
  const QPoint centre(75, 20);
  // The sample is taken at mid-height, 12 pixels from the left edge, where the raised button shows
  // its plain face colour. The same point must be used for all three samples.
  const QColor up = form->LMDMMButton2->grab().toImage().pixelColor(12, 20);
  QTest::mousePress(form->LMDMMButton2, Qt::LeftButton, {}, centre);
  // The picture must be grabbed between press and release, as the pressed face lasts no longer.
  const QColor down = form->LMDMMButton2->grab().toImage().pixelColor(12, 20);
  QTest::mouseRelease(form->LMDMMButton2, Qt::LeftButton, {}, centre);
  EXPECT_EQ(up, ToQColor(clBtnFace));
  EXPECT_EQ(down, ToQColor(clBtnShadow));
  EXPECT_EQ(form->LMDMMButton2->grab().toImage().pixelColor(12, 20), up);
}

TEST_F(MainWindowTest, HelpCommandsShowTheirPagesUnderTheirCaptions) {
  ModalCloser closer;
  // The reference page comes twice, with the methods page between, because both commands share one
  // dialog: each must select its own page and not keep the one shown last.
  const struct {
    QAction* item;
    figuron::HelpPage page;
  } cases[] = {{form->N6, figuron::kReferenceHelp},
               {form->N11, figuron::kMethodsHelp},
               {form->N6, figuron::kReferenceHelp}};
  for (const auto& c : cases) {
    const qsizetype before = closer.Seen().size();
    c.item->trigger();
    ASSERT_EQ(closer.Seen().size(), before + 1);
    EXPECT_TRUE(closer.Seen().last().startsWith(QString::fromUtf8(c.page.caption.source) +
                                                QLatin1Char('|')));
    EXPECT_EQ(forms->Form7.Docs1->SelIndex(), c.page.index);
  }
  // F1 reaches the same command.
  EXPECT_EQ(form->N6->shortcut(), QKeySequence(Qt::Key_F1));
}

// Each segment has its task's status colour, whatever the other tasks' statuses; a segment the
// meter has not gets the colour the meter proposes.
TEST_F(MainWindowTest, MeterSegmentsShowTheirTasksStatus) {
  // This colour differs from all four status colours, so getting it back proves that the proposal
  // was passed through.
  const QColor proposed(1, 2, 3);
  // The index is the task's status: 0 not begun, 1 current, 2 failed, 3 solved. The order must
  // match TaskStatus.
  const QColor colours[] = {ToQColor(clHighlight), ToQColor(clBtnHighlight), QColor(255, 0, 0),
                            QColor(0, 255, 0)};
  const figuron::ShapeSignature empty{};
  // A reference to the window's own series, since that is the one the meter's colours are taken
  // from.
  figuron::TSeries& series = form->Series;
  series.Start();
  // A target that is not all zeros, so that checking the empty signature counts as a failure.
  series.SetTargetSignature({20000, 0, 0, 20000, 0, 0});
  // The steps build on one another: each acts on the series as the step before left it, so they
  // can't be reordered or run alone.
  const struct {
    std::function<void()> act;
    const char* statuses;  // of tasks 1..5
  } steps[] = {
      {[] {}, "00000"},
      {[&] { series.BeginTask(); }, "10000"},
      {[&] { series.Check(empty); }, "20000"},
      {[&] {
         // Task 1 has just failed; checking the target itself turns its status from 2 to 3.
         // Advance and BeginTask then make task 2 current, which gives "31000".
         series.Check(series.TargetSignature());
         series.Advance();
         series.BeginTask();
       },
       "31000"},
      {[&] { series.Check(empty); }, "32000"},
  };
  for (const auto& step : steps) {
    step.act();
    for (int segment = 0; segment < 5; ++segment) {
      // The digit character becomes a number: in "31000" segment 0 gives 3, hence green, and
      // segment 1 gives 1, the current task's colour.
      const int status = step.statuses[segment] - '0';
      // The series is checked before the colour, so a wrong status isn't mistaken for a wrong
      // colour.
      ASSERT_EQ(series.SegmentStatus(segment), figuron::TaskStatus(status));
      EXPECT_EQ(form->LMDProgress1GetColor(segment, proposed), colours[status])
          << "statuses " << step.statuses << ", segment " << segment;
    }
    // Valid segments are 0 to 4; these lie just below, just above and far beyond them.
    for (int segment : {-1, 5, 255})
      EXPECT_EQ(form->LMDProgress1GetColor(segment, proposed), proposed) << "segment " << segment;
  }
}

TEST_F(MainWindowTest, SoundItemTogglesItsCaption) {
  form->N10->trigger();
  EXPECT_FALSE(form->N10->isChecked());
  EXPECT_EQ(form->N10->text(), QString::fromUtf8(figuron::kSoundOffCaption.source));
  form->N10->trigger();
  EXPECT_TRUE(form->N10->isChecked());
  EXPECT_EQ(form->N10->text(), QString::fromUtf8(figuron::kSoundOnCaption.source));
}

TEST_F(MainWindowTest, ItemsWithoutCommandDoNothing) {
  Press(form->SpeedButton4);
  ClickAt(250, 200);
  const Bitmap before = Area();
  form->N9->trigger();
  form->N5->trigger();
  // The whole painted area is compared, so a single changed pixel would show.
  EXPECT_EQ(Area(), before);
  EXPECT_TRUE(form->isVisible());
}

TEST_F(MainWindowTest, ExitClosesTheWindowAndEndsTheApplication) {
  form->mnuExit->trigger();
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(TApplication::Instance().Terminated());
}

// Colour depth must be at least 16 bits and the size at least 800 by 600. The cases take both
// limits exactly, then miss each by one: 15 bits, 799 wide, 599 high. Too narrow and too low share
// one message, so 8 bits at 640 by 480 gives two, not three.
TEST(DisplayChecks, BothMessagesInOrderThenQuit) {
  const struct {
    ScreenInfo screen;
    int messages;
  } cases[] = {
      {{8, 640, 480}, 2},  {{16, 800, 600}, 0}, {{15, 1024, 768}, 1},
      {{32, 799, 600}, 1}, {{32, 800, 599}, 1},
  };
  const QString caption = QStringLiteral("Неприемлемый режим экрана");
  for (const auto& c : cases) {
    SetScreenInfoOverride(c.screen);
    // Takes back the quit request of the case before; otherwise a passing screen would still find
    // the application terminated.
    TApplication::Instance().Initialize();
    ModalCloser closer;
    TForm1 form;
    // Lifted before the first ASSERT, which may leave the test early and would hand the false
    // screen on to later tests.
    SetScreenInfoOverride(std::nullopt);
    ASSERT_EQ(closer.Seen().size(), c.messages) << closer.Seen().join("\n").toStdString();
    EXPECT_EQ(TApplication::Instance().Terminated(), c.messages > 0);
    for (const QString& seen : closer.Seen()) EXPECT_TRUE(seen.startsWith(caption + "|"));
    if (c.messages == 2) {
      // The colour depth is reported first, the size second.
      EXPECT_TRUE(closer.Seen()[0].contains(QStringLiteral("16-разрядный цвет (High color).")));
      EXPECT_TRUE(closer.Seen()[1].contains(QStringLiteral("разрешение экрана 800х600.")));
    }
    // A quit request keeps the loop and any modal dialog from waiting for the pupil.
    if (c.messages > 0) {
      EXPECT_EQ(TApplication::Instance().Run(&form), 0);
    }
  }
  // The last case ends with a quit request, which must not reach the tests that follow in this
  // process.
  TApplication::Instance().Initialize();
}

}  // namespace
