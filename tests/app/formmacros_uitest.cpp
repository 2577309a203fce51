// Macro steps on the program's real forms: the handlers each form publishes, steps that call them,
// name paths from the help dialog into the main window, and steps that must fail.
#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QStringList>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "controls/LMDMMButton.h"
#include "controls/SpeedButton.h"
#include "docs/component/DocsComponent.h"
#include "objects/PublishedMethods.h"
#include "support/TrainerFixture.h"
#include "tests/docs/DocsTesting.h"
#include "tests/docs/PointerTesting.h"

namespace {

using docstest::Raised;

// The methods a stored text may name on `form`: those of its published-method table that our own
// classes declare.
std::set<std::string> PublishedHandlers(const QObject& form) {
  std::set<std::string> names;
  for (const TMethodCode& code : Classes::PublishedMethods(form.metaObject()))
    if (Classes::IsOwnMethod(code)) names.insert(code.cls->method(code.index).name().toStdString());
  return names;
}

// One step in short form. The command decides what the text means: a handler for mcExecute, a
// notification for mcNotify, otherwise the path of a control.
struct StepSpec {
  TMacroCmd cmd;
  const char* text;
};

// Adds a page to `docs` whose demonstration has these steps, made as stored steps are read.
TCustomMacro* Demonstration(TDocs* docs, std::initializer_list<StepSpec> steps) {
  TDoc* page = docs->DocList()->AddDoc(0);
  for (const StepSpec& spec : steps) {
    // Belongs to no collection; it only carries the texts until Assign copies them into the page's
    // real item, where names are resolved.
    TFilerMacroItem stored(nullptr);
    stored.SetCmd(spec.cmd);
    const QString text = QLatin1String(spec.text);
    if (spec.cmd == Macro::mcExecute)
      stored.SetMethod(text);
    else if (spec.cmd == Macro::mcNotify)
      stored.SetNotify(text);
    else
      stored.SetControl(text);
    static_cast<TMacroItem*>(page->MacroDemo()->Add())->Assign(&stored);
  }
  return page->MacroDemo();
}

class FormMacros : public TrainerFixture {
 protected:
  void SetUp() override {
    TrainerFixture::SetUp();
    // A document component of the main window's own, for steps that resolve against it.
    main_docs = std::make_unique<TDocs>(form);
    main_docs->SetName(QStringLiteral("Docs2"));
  }
  void TearDown() override {
    main_docs.reset();
    TrainerFixture::TearDown();
  }
  bool PictureEmpty() const { return form->WorkArea.PictureEmpty(); }
  // A square in the picture, so that a clear shows.
  void StampSquare() {
    form->WorkArea.StampAt(250, 217, figuron::skSquare, figuron::okOr, form->ExerciseRunning());
  }

  pointertest::RecordedPointer recorded;
  std::unique_ptr<TDocs> main_docs;
};

TEST_F(FormMacros, EachFormPublishesExactlyItsEventHandlers) {
  const struct {
    const QObject* form;
    std::set<std::string> handlers;
  } cases[] = {
      {&forms->Form1,
       {"FormCreate",
        "FormActivate",
        "FlickerFreePaintBox1Paint",
        "FlickerFreePaintBox1MouseMove",
        "FlickerFreePaintBox1Click",
        "LMDMMButton1Click",
        "LMDMMButton2Click",
        "LMDMMButton3Click",
        "LMDMMButton4Click",
        "LMDProgress1GetColor",
        "N42Click",
        "N4Click",
        "N6Click",
        "N8Click",
        "N10Click",
        "N11Click",
        "mnuExitClick",
        "Timer1Timer",
        "Timer2Timer",
        "Timer3Timer"}},
      {&forms->Form7, {"LMDMMButton1Click", "FormKeyDown"}},
      {&forms->Form8, {"LMDMMButton1Click", "FormKeyDown"}},
      {&forms->Form2, {"LMDMMButton1Click", "FormKeyDown"}},
      {&forms->Form9, {"Timer1Timer", "LMDButton1Click"}},
  };
  for (const auto& c : cases) {
    // Compares whole sets, so a newly published slot fails the test just as a missing handler
    // does.
    EXPECT_EQ(PublishedHandlers(*c.form), c.handlers) << c.form->objectName().toStdString();
    EXPECT_TRUE(Classes::IsForm(c.form)) << c.form->objectName().toStdString();
  }
}

TEST_F(FormMacros, TheApplicationOwnsTheFormsInTheOrderTheyWereMade) {
  QStringList names;
  for (QObject* owned : Classes::OwnedComponents(TApplication::Instance().Component()))
    names << owned->objectName();
  EXPECT_EQ(names.join(QLatin1Char(' ')).toStdString(), "Form1 Form7 Form8 Form2 Form9");
}

TEST_F(FormMacros, AHandlerStepRunsTheMainWindowsHandler) {
  StampSquare();
  form->SpeedButton1->SetDown(false);
  Demonstration(main_docs.get(), {{Macro::mcExecute, "lmdmmbutton2click"}})->Run();
  EXPECT_TRUE(PictureEmpty()) << "\"Очистить\" ran: the picture is cleared";
  EXPECT_TRUE(form->SpeedButton1->Down()) << "and OR is down again";
}

TEST_F(FormMacros, AHelpPageStepReachesTheMainWindowByItsPath) {
  TDocs* docs = forms->Form7.Docs1;
  TCustomMacro* macro = Demonstration(docs, {{Macro::mcMouseToControl, "Form1.LMDMMButton4"},
                                             {Macro::mcMouseDown, "Form1.LMDMMButton4"},
                                             {Macro::mcMouseUp, "Form1.LMDMMButton4"}});
  EXPECT_EQ(macro->Items(0)->Control()->Component(), form->LMDMMButton4)
      << "resolved when the step was read";
  // Starts the recorded pointer away from the button, so its final position can only come from the
  // macro.
  recorded.Start(form->mapToGlobal(QPoint(10, 10)));
  macro->Run();
  // The pointer must end at (75, 20) in the button's own coordinates.
  EXPECT_EQ(recorded.pointer.pos, form->LMDMMButton4->mapToGlobal(QPoint(75, 20)));
  EXPECT_TRUE(form->ExerciseRunning()) << "\"Начать игру\" was pressed: a series runs";

  // The same control named from the main window's own component: its bare name.
  auto* step = static_cast<TMacroItem*>(main_docs->DocList()->AddDoc(0)->MacroDemo()->Add());
  // Goes the other way round: the component is given and the text is derived. From the main
  // window's component it is the bare name, from the help dialog's it carries the "Form1." prefix.
  step->Control()->SetValue(TPropValue(QPointer<QObject>(form->LMDMMButton4)));
  EXPECT_EQ(step->Control()->Text().toStdString(), "LMDMMButton4");
  auto* from_help = static_cast<TMacroItem*>(macro->Add());
  from_help->Control()->SetValue(TPropValue(QPointer<QObject>(form->LMDMMButton4)));
  EXPECT_EQ(from_help->Control()->Text().toStdString(), "Form1.LMDMMButton4");
}

TEST_F(FormMacros, TheHelpPagesDemonstrationsReachOnlyTheMainWindowsControls) {
  for (int index : {0, 1}) {
    TCustomMacro* demo = forms->Form7.Docs1->DocList()->Items(index)->MacroDemo();
    // Without this an empty demonstration would pass, since the loop would check nothing.
    ASSERT_GT(demo->Count(), 0);
    for (int i = 0; i < demo->Count(); ++i) {
      TMacroItem* step = demo->Items(i);
      SCOPED_TRACE(testing::Message()
                   << "page " << index << ", " << step->GetDisplayName().toStdString());
      // A pause names no control, so there is nothing to resolve.
      if (step->Cmd() == Macro::mcSleep) continue;
      ASSERT_TRUE(step->UsesControl()) << "a demonstration only walks, presses and pauses";
      // Writing the text back makes the path resolve again, so Component() below reflects the
      // forms as they stand now.
      step->Control()->SetText(step->Control()->Text());
      auto* control = qobject_cast<QWidget*>(step->Control()->Component());
      ASSERT_NE(control, nullptr);
      EXPECT_EQ(control->window(), form);
    }
  }
}

// Every handler every form publishes, called by a notify step and by a plain step on fresh forms:
// a click-style handler runs for both, and both do the same (a notify step calls it without its
// sender); a handler of an event that brings arguments of its own is refused by both.
TEST_F(FormMacros, EveryPublishedHandlerRunsFromNotifyAndExecuteSteps) {
  // The paint, the mouse move, the colour asked for a meter segment and the key: a step has none
  // of their arguments to give.
  const std::set<std::string> with_arguments = {"FlickerFreePaintBox1Paint",
                                                "FlickerFreePaintBox1MouseMove",
                                                "LMDProgress1GetColor", "FormKeyDown"};
  const std::function<QWidget*(TFiguronForms&)> forms_of[] = {
      [](TFiguronForms& f) { return &f.Form1; }, [](TFiguronForms& f) { return &f.Form7; },
      [](TFiguronForms& f) { return &f.Form8; }, [](TFiguronForms& f) { return &f.Form2; },
      [](TFiguronForms& f) { return &f.Form9; }};
  int handlers = 0;
  for (const auto& form_of : forms_of) {
    for (const std::string& handler : PublishedHandlers(*form_of(*forms))) {
      ++handlers;
      std::string outcome[2];
      for (int kind = 0; kind < 2; ++kind) {
        const TMacroCmd cmd = kind == 0 ? Macro::mcExecute : Macro::mcNotify;
        // Each step on fresh forms: a handler may end the program or start a series.
        TearDown();
        SetUp();
        QWidget* target = form_of(*forms);
        SCOPED_TRACE(target->objectName().toStdString() + "." + handler +
                     (kind == 0 ? " by mcExecute" : " by mcNotify"));
        TDocs docs(target);
        docs.SetName(QStringLiteral("Docs9"));
        ModalCloser closer;
        outcome[kind] = Raised([&] { Demonstration(&docs, {{cmd, handler.c_str()}})->Run(); });
        // What the pupil met: the boxes that opened, and which windows are left showing.
        for (const QString& box : closer.Seen()) outcome[kind] += "; box " + box.toStdString();
        for (QWidget* window : std::initializer_list<QWidget*>{
                 &forms->Form1, &forms->Form7, &forms->Form8, &forms->Form2, &forms->Form9})
          if (window->isVisible())
            outcome[kind] += "; showing " + window->objectName().toStdString();
      }
      const std::string expected_error =
          with_arguments.count(handler) ? "Invalid class typecast" : "(nothing raised)";
      EXPECT_EQ(outcome[1].substr(0, outcome[1].find(';')), expected_error)
          << handler << " by mcNotify: " << outcome[1];
      EXPECT_EQ(outcome[1], outcome[0]) << handler << ": mcNotify and mcExecute differ";
    }
  }
  EXPECT_EQ(handlers, 28) << "the handlers of the five forms";
}

// "Очистить" from the menu, by a notify step whose sender is the step's page.
TEST_F(FormMacros, ANotifyStepClearsThePictureThroughTheMenuHandler) {
  StampSquare();
  ASSERT_FALSE(PictureEmpty());
  form->SpeedButton1->SetDown(false);
  Demonstration(main_docs.get(), {{Macro::mcNotify, "N4Click"}})->Run();
  EXPECT_TRUE(PictureEmpty());
  EXPECT_TRUE(form->SpeedButton1->Down()) << "and OR is down again";
}

TEST_F(FormMacros, StepsThatCannotRunFailWithTheExactError) {
  const struct {
    const char* name;
    bool on_help_dialog;
    StepSpec step;
    const char* error;
  } cases[] = {
      {"a routine that is no handler",
       false,
       {Macro::mcExecute, "ComposeDisplay"},
       "Invalid argument in macro Docs2.DocList[0].MacroDemo on line 1."},
      {"a slot of the toolkit",
       false,
       {Macro::mcExecute, "close"},
       "Invalid argument in macro Docs2.DocList[0].MacroDemo on line 1."},
      {"a routine that is no handler, by a notify step",
       false,
       {Macro::mcNotify, "ComposeDisplay"},
       "Invalid argument in macro Docs2.DocList[0].MacroDemo on line 1."},
      {"a slot of the toolkit, by a notify step",
       false,
       {Macro::mcNotify, "close"},
       "Invalid argument in macro Docs2.DocList[0].MacroDemo on line 1."},
      {"the toolkit's deleteLater, by a notify step",
       false,
       {Macro::mcNotify, "deleteLater"},
       "Invalid argument in macro Docs2.DocList[0].MacroDemo on line 1."},
      {"a handler of another form",
       true,
       {Macro::mcExecute, "N4Click"},
       "Invalid argument in macro Docs1.DocList[3].MacroDemo on line 1."},
      {"a handler of another form, by a notify step",
       true,
       {Macro::mcNotify, "N4Click"},
       "Invalid argument in macro Docs1.DocList[3].MacroDemo on line 1."},
      {"a control the main window does not have",
       true,
       {Macro::mcMouseDown, "Form1.Button1"},
       "Invalid argument in macro Docs1.DocList[3].MacroDemo on line 1."},
      {"a form that does not exist",
       true,
       {Macro::mcMouseDown, "Form5.LMDMMButton4"},
       "Invalid argument in macro Docs1.DocList[3].MacroDemo on line 1."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TDocs* docs = c.on_help_dialog ? forms->Form7.Docs1 : main_docs.get();
    // Step 0 passes and stays performed; a stamp shows that "Очистить" ran.
    StampSquare();
    TCustomMacro* macro = Demonstration(
        docs, {c.on_help_dialog ? StepSpec{Macro::mcMouseToControl, "Form1.LMDMMButton2"}
                                : StepSpec{Macro::mcExecute, "N4Click"},
               c.step});
    EXPECT_EQ(Raised([&] { macro->Run(); }), c.error);
    EXPECT_EQ(PictureEmpty(), !c.on_help_dialog);
    docs->DocList()->Items(docs->DocList()->Count() - 1)->Delete();
  }
  EXPECT_TRUE(forms->Form1.isVisible()) << "no step reached close()";
}

}  // namespace
