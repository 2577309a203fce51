// Macro steps on the program's real forms: the handlers each form publishes, steps that call them,
// name paths from the help dialog into the main window, and steps that must fail.
#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QStringList>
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

// The methods a stored text may name on `form`: published, and declared by our own classes.
std::set<std::string> PublishedHandlers(const QObject& form) {
  std::set<std::string> names;
  for (const QMetaObject* meta = form.metaObject(); meta; meta = meta->superClass())
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
      const QMetaMethod method = meta->method(i);
      const bool published =
          method.methodType() == QMetaMethod::Slot || method.methodType() == QMetaMethod::Method;
      if (published && Classes::IsOwnMethod({meta, i})) names.insert(method.name().toStdString());
    }
  return names;
}

struct StepSpec {
  TMacroCmd cmd;
  const char* text;
};

// Adds a page to `docs` whose demonstration has these steps, made as stored steps are read.
TCustomMacro* Demonstration(TDocs* docs, std::initializer_list<StepSpec> steps) {
  TDoc* page = docs->DocList()->AddDoc(0);
  for (const StepSpec& spec : steps) {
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
  recorded.Start(form->mapToGlobal(QPoint(10, 10)));
  macro->Run();
  EXPECT_EQ(recorded.pointer.pos, form->LMDMMButton4->mapToGlobal(QPoint(75, 20)));
  EXPECT_TRUE(form->ExerciseRunning()) << "\"Начать игру\" was pressed: a series runs";

  // The same control named from the main window's own component: its bare name.
  auto* step = static_cast<TMacroItem*>(main_docs->DocList()->AddDoc(0)->MacroDemo()->Add());
  step->Control()->SetValue(TPropValue(QPointer<QObject>(form->LMDMMButton4)));
  EXPECT_EQ(step->Control()->Text().toStdString(), "LMDMMButton4");
  auto* from_help = static_cast<TMacroItem*>(macro->Add());
  from_help->Control()->SetValue(TPropValue(QPointer<QObject>(form->LMDMMButton4)));
  EXPECT_EQ(from_help->Control()->Text().toStdString(), "Form1.LMDMMButton4");
}

TEST_F(FormMacros, TheHelpPagesDemonstrationsReachOnlyTheMainWindowsControls) {
  for (int index : {0, 1}) {
    TCustomMacro* demo = forms->Form7.Docs1->DocList()->Items(index)->MacroDemo();
    ASSERT_GT(demo->Count(), 0);
    for (int i = 0; i < demo->Count(); ++i) {
      TMacroItem* step = demo->Items(i);
      SCOPED_TRACE(testing::Message()
                   << "page " << index << ", " << step->GetDisplayName().toStdString());
      if (step->Cmd() == Macro::mcSleep) continue;
      ASSERT_TRUE(step->UsesControl()) << "a demonstration only walks, presses and pauses";
      step->Control()->SetText(step->Control()->Text());
      auto* control = qobject_cast<QWidget*>(step->Control()->Component());
      ASSERT_NE(control, nullptr);
      EXPECT_EQ(control->window(), form);
    }
  }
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
      {"a handler of another form",
       true,
       {Macro::mcExecute, "N4Click"},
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
