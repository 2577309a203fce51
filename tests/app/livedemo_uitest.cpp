// Demonstrations on the live main window: offered and played from the help dialog, stopped at
// once by the person's click or key, which then reach nothing else.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "controls/LMDMMButton.h"
#include "docs/component/DocsComponent.h"
#include "docs/component/LiveDemo.h"
#include "logic/Names.h"
#include "support/TrainerFixture.h"
#include "tests/docs/PointerTesting.h"

namespace {

class LiveDemo : public TrainerFixture {
 protected:
  // A page of the help dialog whose demonstration waits, then presses "Начать игру"; selected.
  TDoc* AddPressingPage(quint32 wait_ms) {
    TDoc* page = forms->Form7.Docs1->DocList()->AddDoc(0);
    const auto add = [&](TMacroCmd cmd, const char* control, quint32 ms = 0) {
      TFilerMacroItem stored(nullptr);
      stored.SetCmd(cmd);
      stored.SetControl(QLatin1String(control));
      stored.SetmSeconds(ms);
      static_cast<TMacroItem*>(page->MacroDemo()->Add())->Assign(&stored);
    };
    add(Macro::mcSleep, "", wait_ms);
    add(Macro::mcMouseToControl, "Form1.LMDMMButton4");
    add(Macro::mcMouseDown, "Form1.LMDMMButton4");
    add(Macro::mcMouseUp, "Form1.LMDMMButton4");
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
