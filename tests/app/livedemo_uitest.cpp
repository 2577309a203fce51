// Demonstrations on the live main window: offered and played from the help dialog, stopped at
// once by the person's click or key, which then reach nothing else; the working area they borrow
// comes back whole.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <optional>
#include <vector>

#include "controls/LMDMMButton.h"
#include "controls/SpeedButton.h"
#include "docs/component/DocsComponent.h"
#include "docs/component/LiveDemo.h"
#include "logic/Names.h"
#include "objects/MessageSink.h"
#include "support/BitmapText.h"
#include "support/TrainerFixture.h"
#include "tests/docs/PointerTesting.h"

namespace {

class LiveDemo : public TrainerFixture {
 protected:
  // Adds a step to the demonstration of `page`, made as a stored step is read.
  static void AddStep(TDoc* page, TMacroCmd cmd, const char* control, quint32 ms = 0) {
    TFilerMacroItem stored(nullptr);
    stored.SetCmd(cmd);
    stored.SetControl(QLatin1String(control));
    stored.SetmSeconds(ms);
    static_cast<TMacroItem*>(page->MacroDemo()->Add())->Assign(&stored);
  }
  // A page of the help dialog whose demonstration waits, then presses "Начать игру"; selected.
  TDoc* AddPressingPage(quint32 wait_ms) {
    TDoc* page = forms->Form7.Docs1->DocList()->AddDoc(0);
    AddStep(page, Macro::mcSleep, "", wait_ms);
    AddStep(page, Macro::mcMouseToControl, "Form1.LMDMMButton4");
    AddStep(page, Macro::mcMouseDown, "Form1.LMDMMButton4");
    AddStep(page, Macro::mcMouseUp, "Form1.LMDMMButton4");
    return page;
  }
  // Runs the selected page's demonstration while `person` acts once, 100 ms into it.
  TDemoEnd RunWhile(const std::function<void()>& person) {
    QTimer::singleShot(100, form, person);
    return RunLiveDemo(forms->Form7.Docs1);
  }
  QPoint ButtonCentre(QWidget* button) const {
    return button->mapTo(form, button->rect().center());
  }

  pointertest::RecordedPointer recorded;
};

TEST_F(LiveDemo, ADemonstrationPlaysToItsEndOnTheMainWindow) {
  forms->Form7.Docs1->SetSelIndex(AddPressingPage(50)->Index());
  recorded.Start(form->mapToGlobal(ButtonCentre(form->LMDMMButton4) + QPoint(20, 20)));
  EXPECT_EQ(RunLiveDemo(forms->Form7.Docs1), TDemoEnd::Finished);
  EXPECT_TRUE(form->ExerciseRunning()) << "the demonstration pressed \"Начать игру\"";
}

TEST_F(LiveDemo, TheOnesClickOrKeyStopsItAndDoesNothingElse) {
  const QPoint start_button = ButtonCentre(form->LMDMMButton4);
  const struct {
    const char* name;
    std::function<void(QWindow*)> act;
  } people[] = {
      // F1 would open the help page: it only stops the demonstration.
      {"F1", [](QWindow* w) { QTest::keyClick(w, Qt::Key_F1); }},
      {"Space", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Space); }},
      // A click on "Начать игру" itself: it stops the demonstration and presses nothing.
      {"a click on the button",
       [&](QWindow* w) { QTest::mouseClick(w, Qt::LeftButton, {}, start_button); }},
  };
  forms->Form7.Docs1->SetSelIndex(AddPressingPage(3000)->Index());
  for (const auto& person : people) {
    SCOPED_TRACE(person.name);
    ModalCloser closer;
    EXPECT_EQ(RunWhile([&] { person.act(form->windowHandle()); }), TDemoEnd::Stopped);
    EXPECT_FALSE(form->ExerciseRunning()) << "the steps after the stop were not performed";
    EXPECT_TRUE(closer.Seen().isEmpty()) << closer.Seen().join(QLatin1Char(';')).toStdString();
  }
  // The windows take input again once the demonstration has stopped.
  QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, ButtonCentre(form->LMDMMButton4));
  EXPECT_TRUE(form->ExerciseRunning());
}

TEST_F(LiveDemo, ShowInTheHelpDialogPlaysThePagesDemonstrationAfterItCloses) {
  const int index = AddPressingPage(0)->Index();
  recorded.Start(form->mapToGlobal(ButtonCentre(form->LMDMMButton4) + QPoint(20, 20)));
  QTimer press;
  press.setInterval(10);
  QObject::connect(&press, &QTimer::timeout, [&] {
    if (QApplication::activeModalWidget() == &forms->Form7 &&
        forms->Form7.LMDMMButton2->isVisible())
      QTest::mouseClick(forms->Form7.LMDMMButton2, Qt::LeftButton);
  });
  press.start();
  forms->Form7.ShowPage(QString::fromUtf8(figuron::kReferenceHelp.caption.source), index);
  press.stop();
  EXPECT_FALSE(forms->Form7.isVisible());
  EXPECT_FALSE(form->ExerciseRunning()) << "nothing plays before the caller has returned";
  EXPECT_TRUE(QTest::qWaitFor([this] { return form->ExerciseRunning(); }, 3000));
}

// A pointer the window system does not move, as on Wayland: the walks show the way and return at
// once, so a demonstration takes only its pauses.
struct StillPointer : pointertest::RecordingPointer {
  bool Moves() const override { return false; }
};

// The pupil's work on the main window: the whole working area, which buttons are down, and the
// area's pixels as painted.
struct PupilsWork {
  figuron::TWorkArea area;
  std::vector<bool> down;
  raster::Bitmap painted;
};

class LentWorkArea : public LiveDemo {
 protected:
  void SetUp() override {
    LiveDemo::SetUp();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    previous_device = Pointer::SetDevice(&still);
  }
  void TearDown() override {
    Pointer::SetDevice(previous_device);
    LiveDemo::TearDown();
  }

  // A cross with OR, then the star and XOR chosen, the area given the focus and its keyboard point
  // moved 30 pixels right of the stamp: the star's outline stands there, the keyboard's.
  PupilsWork MakeWork() {
    Click(form->SpeedButton7);
    ClickAt(120, 120);
    Click(form->SpeedButton8);
    Click(form->SpeedButton9);
    form->FlickerFreePaintBox1->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 3; ++i)
      QTest::keyClick(form->FlickerFreePaintBox1, Qt::Key_Right, Qt::ShiftModifier);
    return Now();
  }
  PupilsWork Now() { return {form->WorkArea, DownStates(), Area()}; }
  std::vector<bool> DownStates() const {
    std::vector<bool> down;
    for (TSpeedButton* button : form->OperationButtons()) down.push_back(button->Down());
    for (TSpeedButton* button : form->ShapeButtons()) down.push_back(button->Down());
    return down;
  }

  // A demonstration page, selected: "Очистить", a square XORed at the area's centre, the circle
  // chosen, a pause of `pause_ms`, then the steps `after`.
  void AddDemonstration(quint32 pause_ms, std::initializer_list<const char*> after = {}) {
    TDoc* page = forms->Form7.Docs1->DocList()->AddDoc(0);
    for (const char* control : {"Form1.LMDMMButton2", "Form1.SpeedButton4", "Form1.SpeedButton9",
                                "Form1.FlickerFreePaintBox1", "Form1.SpeedButton5"}) {
      AddStep(page, Macro::mcMouseToControl, control);
      AddStep(page, Macro::mcMouseDown, control);
      AddStep(page, Macro::mcMouseUp, control);
    }
    AddStep(page, Macro::mcSleep, "", pause_ms);
    for (const char* control : after) AddStep(page, Macro::mcMouseToControl, control);
    forms->Form7.Docs1->SetSelIndex(page->Index());
  }

  StillPointer still;
  TPointerDevice* previous_device = nullptr;
};

// However the demonstration ends, the pupil's working area and selections come back whole: the
// picture, the outline (the keyboard's, at the keyboard point) and the keyboard point, not only
// what the screen shows. During its pause the pointer crosses the area, as a walk's moves do on X.
TEST_F(LentWorkArea, TheWorkingAreaAndTheSelectionsComeBackExactly) {
  const struct {
    const char* name;
    std::initializer_list<const char*> after;
    bool key_stops;
  } ends[] = {
      {"played to its end, after its rest", {}, false},
      {"stopped by a key", {}, true},
      {"a step fails", {"Form1.NoSuchControl"}, false},
  };
  const PupilsWork work = MakeWork();
  ASSERT_TRUE(work.area.OutlineByKeyboard());
  ASSERT_EQ(work.area.KeyboardPoint(), (raster::Point{150, 120}));
  const std::string stamps_told = form->BoardSpeech.StampsText();
  for (const auto& end : ends) {
    SCOPED_TRACE(end.name);
    AddDemonstration(end.key_stops ? 3000 : 300, end.after);
    std::optional<PupilsWork> during;
    QTimer::singleShot(100, form, [&] {
      MoveTo(400, 300);
      during = Now();
      if (end.key_stops) QTest::keyClick(form->windowHandle(), Qt::Key_Space);
    });
    QStringList told;
    const auto previous = Classes::SetMessageHandler([&](const QString& text) { told << text; });
    forms->Form7.ShowDemonstration();
    Classes::SetMessageHandler(previous);
    EXPECT_EQ(told.size(), end.after.size()) << "only a failing step tells";
    ASSERT_TRUE(during);
    ASSERT_FALSE(during->area == work.area) << "the demonstration worked on the area";
    EXPECT_EQ(during->area.KeyboardPoint(), (raster::Point{400, 300}));
    EXPECT_NE(during->down, work.down);

    EXPECT_EQ(form->WorkArea.KeyboardPoint(), work.area.KeyboardPoint());
    EXPECT_EQ(form->WorkArea.OutlineBox(), work.area.OutlineBox());
    EXPECT_EQ(form->WorkArea.OutlineByKeyboard(), work.area.OutlineByKeyboard());
    EXPECT_EQ(form->WorkArea.OutlineHidden(), work.area.OutlineHidden());
    EXPECT_TRUE(form->WorkArea == work.area) << "the whole working area";
    EXPECT_EQ(DownStates(), work.down) << "XOR and the star are down, nothing else";
    EXPECT_EQ(form->BoardSpeech.StampsText(), stamps_told)
        << "the pupil's stamps, as F3 reads them";
    EXPECT_EQ(testsupport::BitmapDiff(work.painted, Area()), "");
  }
}

TEST_F(LiveDemo, DuringASeriesHelpOffersNoDemonstration) {
  QTest::mouseClick(form->LMDMMButton4, Qt::LeftButton);
  ASSERT_TRUE(form->ExerciseRunning());
  bool offered = true;
  QTimer look;
  look.setInterval(10);
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (QApplication::activeModalWidget() != &forms->Form7) return;
    offered = forms->Form7.LMDMMButton2->isVisible();
    forms->Form7.accept();
  });
  look.start();
  form->N6Click();
  EXPECT_FALSE(offered);
}

}  // namespace
