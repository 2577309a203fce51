/*
 * Tests macros, lists of steps that call handlers, select pages, move the pointer, press buttons,
 * pause or repaint. A fixture joins a form, a list of five pages and recorders for pauses and
 * window requests, so that a step's effects can be read back as one line of text. Steps exist
 * live, with containers resolved against the form, and stored, with plain texts; cases copy
 * between the two, write them out and read them in again. The rest runs steps and checks that a
 * missing target, a target of the wrong class and a failing handler each end a run in their own
 * way.
 */
#include "docs/Macro.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

#include "docs/DesignPoint.h"
#include "docs/Docs.h"
#include "tests/docs/DocsTesting.h"
#include "tests/docs/MacroTesting.h"
#include "tests/docs/PointerRecording.h"

namespace {

using namespace Macro;
using docstest::Label;
using docstest::MessageCapture;
using docstest::Raised;
using docstest::RecordingDocs;
using macrotest::StepSpec;
using pointertest::RecordedWalk;

// A control of a form as the steps see it; the widget side acts on widgets instead.
class TControl : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
};

// The steps' window system while it lives: it records what the steps asked of it.
class RecordingControls : public TMacroControls {
 public:
  // Installs itself and remembers what was installed before, so recorders can be nested as long as
  // they are destroyed in reverse order.
  RecordingControls() : previous_(Macro::SetControls(this)) {}
  ~RecordingControls() override { Macro::SetControls(previous_); }
  // A copy would restore the previous controls when destroyed, while the original was still meant
  // to be in use.
  RecordingControls(const RecordingControls&) = delete;
  RecordingControls& operator=(const RecordingControls&) = delete;

  // New steps take from here the class that their control container accepts, so the recorder must
  // be installed before a step is added.
  const QMetaObject* ControlClass() const override { return &TControl::staticMetaObject; }
  void MovePointerToControl(QObject* control) override {
    log << QStringLiteral("pointer to ") + control->objectName();
  }
  void MovePointerToDesignPoint(TDesignPoint* point, QObject* form) override {
    log << QStringLiteral("pointer to %1 of %2").arg(point->objectName(), form->objectName());
  }
  void SendMouseDown(QObject* control) override {
    log << QStringLiteral("down on ") + control->objectName();
  }
  void SendMouseUp(QObject* control) override {
    log << QStringLiteral("up on ") + control->objectName();
  }
  void Repaint(QObject* control) override {
    log << QStringLiteral("painted ") + control->objectName();
  }

  // Requests in the order they arrived, as the only trace of a widget step.
  QStringList log;

 private:
  // Put back at the end but not owned.
  TMacroControls* previous_;
};

// A form with two published handlers, a button, a design point, a paint box and a component that
// is no control. A request to delete it is logged and refused.
class TMacroForm : public QObject, public TCustomForm {
  Q_OBJECT
  Q_INTERFACES(TCustomForm)

 public:
  // The two TControl objects need Own to get a name and be registered, since they are plain
  // QObjects. The design point and the plain component receive the form through their
  // constructors. The position 10, -20 reappears in the display name of a pointer step.
  TMacroForm() {
    setObjectName(QStringLiteral("Form1"));
    button = Own(new TControl(this), "Button1");
    paint_box = Own(new TControl(this), "PaintBox1");
    point = new TDesignPoint(this);
    point->SetName(QStringLiteral("DesignPoint1"));
    point->SetLeft(10);
    point->SetTop(-20);
    plain = new TComponent(this);
    plain->SetName(QStringLiteral("Plain1"));
  }
  // Intercepts the event that deleteLater posts. The default handling would delete the form, which
  // is a member of the fixture and not on the heap, so the request is only noted and reported as
  // handled.
  bool event(QEvent* event) override {
    if (event->type() != QEvent::DeferredDelete) return QObject::event(event);
    calls << QStringLiteral("deleteLater");
    return true;
  }

  TControl* button;
  // May become null: one test deletes the paint box to see a step lose its target.
  TControl* paint_box;
  TDesignPoint* point;
  TComponent* plain;
  QStringList calls;

 public Q_SLOTS:
  // Notes the class of the sender, which shows that a notify step passes its page, a TDoc.
  void Docs1Change(QObject* sender) {
    calls << QStringLiteral("Docs1Change(%1)").arg(Classes::ClassName(sender));
  }
  void Step() { calls << QStringLiteral("Step"); }
  // Stands for a handler that fails in the middle of a run.
  void Fail() { throw EDocList(QStringLiteral("stop")); }

 private:
  // Registers the control with the form besides naming it; being a Qt child alone does not make it
  // a component that names can refer to.
  TControl* Own(TControl* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    Classes::InsertComponent(this, control);
    return control;
  }
};

// Each test starts with a flat list of five pages, A to E, at indexes 0 to 4, on a form where the
// named targets of the steps can be found.
class Macros : public ::testing::Test {
 protected:
  Macros() : docs(&form) { docs.Build({{"A", 0}, {"B", 0}, {"C", 0}, {"D", 0}, {"E", 0}}); }

  TDoc* PageA() const { return docs.DocList()->Items(0); }

  static TMacroItem* Add(TCustomMacro* macro, const StepSpec& spec) {
    return macrotest::AddStep(macro, spec);
  }

  // What steps did, in one line: handler calls, the selected page, what the window system was
  // asked to do and the pauses. A request to delete the form counts once it would be carried out.
  std::string Effects() {
    // A deleteLater call only posts an event, and no event loop runs here. Delivering it now makes
    // such a call visible in form.calls before they are read.
    QCoreApplication::sendPostedEvents(&form, QEvent::DeferredDelete);
    // The parts are grouped by kind and not by time: handler calls, selection, window requests,
    // pauses. The line thus tells what happened, but not the order between the groups.
    QStringList parts = form.calls;
    if (docs.DocList()->SelectedDoc())
      parts << QStringLiteral("selected ") + Label(docs.DocList()->SelectedDoc());
    parts << controls.log;
    for (const quint32 ms : recorded.pauses) parts << QStringLiteral("pause %1").arg(ms);
    return parts.join(QStringLiteral(", ")).toStdString();
  }
  // Clears every source that Effects reads. The selection goes too, so that a relative step such
  // as diNext starts with no page selected.
  void ForgetEffects() {
    form.calls.clear();
    docs.DocList()->SetSelIndex(-1);
    controls.log.clear();
    recorded.Start(QPoint(3, 4));
  }

  // Members are built in this order. The recorders stand first, so they are in place before any
  // page or step exists, and they are destroyed only after the pages and the form.
  RecordedWalk recorded;
  RecordingControls controls;
  TMacroForm form;
  RecordingDocs docs;
};

// ---- Steps and their names --------------------------------------------------------------------

TEST_F(Macros, ANewStepNotifiesWithNothingAndSelectingResetsTheIndex) {
  TCustomMacro* macro = PageA()->MacroNext();
  auto* step = static_cast<TMacroItem*>(macro->Add());
  EXPECT_EQ(step->Cmd(), mcNotify);
  EXPECT_EQ(step->GetDisplayName(), QStringLiteral("Notify()"));
  EXPECT_EQ(step->SelectDocIndex(), diNone);
  EXPECT_EQ(step->mSeconds(), 0u);
  EXPECT_EQ(step->Point()->ComponentClass(), &TDesignPoint::staticMetaObject);
  EXPECT_EQ(step->Control()->ComponentClass(), &TControl::staticMetaObject)
      << "the class the installed window system acts on";
  EXPECT_EQ(step->Method()->GetOwner(), step);
  EXPECT_EQ(step->Doc(), PageA());
  // Five pages, so the last valid index is 4.
  EXPECT_EQ(step->LastDocIndex(), 4);

  std::vector<TCollectionItem*> notices;
  QObject::connect(macro, &TCollection::ItemChanged,
                   [&](TCollectionItem* item) { notices.push_back(item); });
  // Each round gives three notices: one for the index and two from SetCmd, which first resets the
  // index and then sets the command. Two rounds make the six counted below. It also follows that a
  // select step must get its command before its index, or the index is lost.
  step->SetSelectDocIndex(3);
  step->SetCmd(mcSelect);
  EXPECT_EQ(step->SelectDocIndex(), diNone);
  EXPECT_EQ(step->GetDisplayName(), QStringLiteral("Select(diNone)"));
  step->SetSelectDocIndex(2);
  step->SetCmd(mcSelect);
  EXPECT_EQ(step->SelectDocIndex(), diNone) << "also when the command already was mcSelect";
  EXPECT_EQ(notices.size(), 6u) << "index, then index and command, twice";
  EXPECT_EQ(step->UsesSelectDocIndex(), true);
  EXPECT_EQ(step->UsesControl(), false);
}

TEST_F(Macros, DisplayNamesShowTheCommandAndItsParameter) {
  // The parameter is shown as entered even if it resolves to nothing, as in "Execute(Missing)".
  // Pointer steps show the coordinates of the design point instead and leave both empty when the
  // name finds none or finds a button. Indexes -7 to -1 have names, while -8 and page numbers are
  // printed as they are.
  struct Case {
    StepSpec spec;
    const char* display;
  } cases[] = {
      {{mcNotify, "Docs1Change"}, "Notify(Docs1Change)"},
      {{mcExecute, "Step"}, "Execute(Step)"},
      {{mcExecute, "Missing"}, "Execute(Missing)"},
      {{mcSelect, "", -7}, "Select(diUpNext)"},
      {{mcSelect, "", -6}, "Select(diUp)"},
      {{mcSelect, "", -5}, "Select(diDown)"},
      {{mcSelect, "", -4}, "Select(diNext)"},
      {{mcSelect, "", -3}, "Select(diPrev)"},
      {{mcSelect, "", -2}, "Select(diBack)"},
      {{mcSelect, "", -1}, "Select(diNone)"},
      {{mcSelect, "", 4}, "Select(4)"},
      {{mcSelect, "", -8}, "Select(-8)"},
      {{mcMouseToControl, "Button1"}, "MouseToControl(Button1)"},
      {{mcMouseToPoint, "DesignPoint1"}, "MouseToPoint(10,-20)"},
      {{mcMouseToPoint, "Missing"}, "MouseToPoint(,)"},
      {{mcMouseToPoint, "Button1"}, "MouseToPoint(,)"},
      {{mcMouseDown, "Button1"}, "MouseDown(Button1)"},
      {{mcMouseUp, "Button1"}, "MouseUp(Button1)"},
      {{mcSleep, "", 0}, "Sleep(0)"},
      {{mcSleep, "", 4294967295}, "Sleep(4294967295)"},
      {{mcRepaint, "PaintBox1"}, "Repaint(PaintBox1)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Add(PageA()->MacroNext(), c.spec)->GetDisplayName(), QLatin1String(c.display));
  // A stored step has no such description and falls back to its class name.
  TFilerMacroItem stored(nullptr);
  EXPECT_EQ(stored.GetDisplayName(), QStringLiteral("TFilerMacroItem"));
}

// ---- Stored steps -----------------------------------------------------------------------------

TEST_F(Macros, AStoredStepHoldsItsCommandAndOnlyItsParameter) {
  // Checks the round trip through text: a step is filled with every parameter, written, cut out of
  // the text, and read back into a second list.
  struct Case {
    TMacroCmd cmd;
    const char* stored;  // the item's lines
    const char* texts;   // the four container texts read back, joined
  } cases[] = {
      {mcNotify, "Cmd = mcNotify|Notify = 'Docs1Change'", "Docs1Change"},
      {mcExecute, "Cmd = mcExecute|Method = 'Step'", "Step"},
      {mcSelect, "Cmd = mcSelect|SelectDocIndex = 2", ""},
      {mcMouseToControl, "Cmd = mcMouseToControl|Control = 'Button1'", "Button1"},
      {mcMouseToPoint, "Cmd = mcMouseToPoint|Point = 'DesignPoint1'", "DesignPoint1"},
      {mcMouseDown, "Cmd = mcMouseDown|Control = 'Button1'", "Button1"},
      {mcMouseUp, "Cmd = mcMouseUp|Control = 'Button1'", "Button1"},
      {mcSleep, "Cmd = mcSleep|mSeconds = 250", ""},
      {mcRepaint, "Cmd = mcRepaint|Control = 'Button1'", "Button1"},
  };
  for (const Case& c : cases) {
    RecordingDocs live(&form);
    live.Build({{"A", 0}, {"B", 0}, {"C", 0}});
    auto* step = static_cast<TMacroItem*>(live.DocList()->Items(0)->MacroNext()->Add());
    // Every container holds a text; only the command's one is stored.
    step->Notify()->SetText(QStringLiteral("Docs1Change"));
    step->Method()->SetText(QStringLiteral("Step"));
    step->Control()->SetText(QStringLiteral("Button1"));
    step->Point()->SetText(QStringLiteral("DesignPoint1"));
    step->SetmSeconds(250);
    step->SetCmd(c.cmd);
    // Must come after SetCmd, since choosing mcSelect resets the index. The other commands hold
    // the 2 as well, but must not write it.
    step->SetSelectDocIndex(2);
    const QString text = QString::fromUtf8(live.DocList()->WriteText());

    // Cuts out the first MacroNext block, that of page A. Its first "end>" closes the only item
    // and the collection together, so what lies between is that item's lines.
    const qsizetype from = text.indexOf(QStringLiteral("MacroNext = <"));
    const qsizetype to = text.indexOf(QStringLiteral("end>"), from);
    QStringList lines = text.mid(from, to - from).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& line : lines) line = line.trimmed();
    lines.removeAll(QString());
    lines = lines.mid(2);  // after "MacroNext = <" and "item"
    EXPECT_EQ(lines.join(QLatin1Char('|')).toStdString(), c.stored);

    // Uses the same form, so the names in the text resolve as they did before writing and the
    // display names can be compared.
    RecordingDocs back(&form);
    back.DocList()->ReadText(text.toUtf8());
    ASSERT_EQ(back.DocList()->Items(0)->MacroNext()->Count(), 1) << c.stored;
    TMacroItem* read = back.DocList()->Items(0)->MacroNext()->Items(0);
    EXPECT_EQ(read->Cmd(), c.cmd);
    EXPECT_EQ(read->GetDisplayName(), step->GetDisplayName());
    const QStringList texts = {read->Notify()->Text(), read->Method()->Text(),
                               read->Control()->Text(), read->Point()->Text()};
    // Joined without separators: a single text is expected at most, so any additional one would
    // lengthen the result.
    EXPECT_EQ(texts.join(QString()).toStdString(), c.texts) << c.stored;
    EXPECT_EQ(read->mSeconds(), c.cmd == mcSleep ? 250u : 0u) << c.stored;
    // The stored step starts at 0 and hands its index over whatever the command.
    EXPECT_EQ(read->SelectDocIndex(), c.cmd == mcSelect ? 2 : 0) << c.stored;
  }
}

// The command decides which field the text goes to, and the others keep their empty or 0 state.
// Numbers must fill the whole text and fit the field: 4294967295 is the largest pause, while
// 2147483648 is one too many for a signed page index. A refused text returns false and leaves the
// field at 0.
TEST_F(Macros, AStoredStepTakesItsCommandsParameterFromText) {
  struct Case {
    TMacroCmd cmd;
    const char* text;
    bool reads;
    const char* parameters;  // Notify|Method|Point|Control|mSeconds|SelectDocIndex
  } cases[] = {
      {mcNotify, "Docs1Change", true, "Docs1Change||||0|0"},
      {mcExecute, "Step", true, "|Step|||0|0"},
      {mcMouseToPoint, "DesignPoint1", true, "||DesignPoint1||0|0"},
      {mcMouseToControl, "Button1", true, "|||Button1|0|0"},
      {mcMouseDown, "Button1", true, "|||Button1|0|0"},
      {mcMouseUp, "Button1", true, "|||Button1|0|0"},
      {mcRepaint, "PaintBox1", true, "|||PaintBox1|0|0"},
      {mcSleep, "4294967295", true, "||||4294967295|0"},
      {mcSleep, "-1", false, "||||0|0"},
      {mcSleep, "250ms", false, "||||0|0"},
      {mcSelect, "-4", true, "||||0|-4"},
      {mcSelect, "2147483648", false, "||||0|0"},
      {mcSelect, "", false, "||||0|0"},
  };
  for (const Case& c : cases) {
    TFilerMacroItem stored(nullptr);
    stored.SetCmd(c.cmd);
    EXPECT_EQ(stored.SetParameter(QLatin1String(c.text)), c.reads) << c.text;
    const QStringList parameters = {stored.Notify(),
                                    stored.Method(),
                                    stored.Point(),
                                    stored.Control(),
                                    QString::number(stored.mSeconds()),
                                    QString::number(stored.SelectDocIndex())};
    EXPECT_EQ(parameters.join(QLatin1Char('|')).toStdString(), c.parameters) << c.text;
  }
}

// Copies a live macro into a stored one, then fills two macros of another page, one from the
// stored copy and one directly from the original. Both ways must give equal steps.
TEST_F(Macros, WholeMacrosCopyStepByStepBothWays) {
  TCustomMacro* macro = PageA()->MacroDemo();
  Add(macro, {mcSleep, "", 7});
  Add(macro, {mcSelect, "", -4});
  Add(macro, {mcMouseToControl, "Button1"});
  TFilerMacro stored;
  stored.Assign(macro);
  ASSERT_EQ(stored.Count(), 3);
  // The index survives only if copying sets the command first, because setting mcSelect afterwards
  // would reset it to diNone.
  EXPECT_EQ(stored.Items(1)->SelectDocIndex(), diNext);
  EXPECT_EQ(stored.Items(2)->Control(), QStringLiteral("Button1"));

  TDoc* other = docs.DocList()->Items(1);
  other->MacroBack()->Assign(&stored);
  other->MacroPrev()->Assign(macro);
  for (TCustomMacro* copy : {other->MacroBack(), other->MacroPrev()}) {
    ASSERT_EQ(copy->Count(), 3);
    EXPECT_EQ(copy->Items(0)->GetDisplayName(), QStringLiteral("Sleep(7)"));
    EXPECT_EQ(copy->Items(1)->GetDisplayName(), QStringLiteral("Select(diNext)"));
    // The stored step had only the text "Button1"; the live copy has looked it up again in its own
    // form.
    EXPECT_EQ(copy->Items(2)->Control()->Component(), form.button) << "resolved in the copy";
    // The steps belong to the page they were copied to and no longer to A.
    EXPECT_EQ(copy->Items(2)->Doc(), other);
  }
}

// ---- Performing steps -------------------------------------------------------------------------

TEST_F(Macros, TryExecutePerformsAStepOnlyWhenItsTargetIsThere) {
  // Each row gives a step, whether it is expected to be performed, and the effects to be seen; the
  // two functions at the end clear and read those effects. An attempt that returns false must
  // leave no effects at all. Selecting 5 fails because E, at index 4, is the last page. Selecting
  // -1 succeeds but shows nothing, since no page was selected beforehand.
  macrotest::ExpectTries(
      PageA()->MacroNext(),
      {
          {{mcNotify, "Docs1Change"}, true, "Docs1Change(TDoc)"},
          {{mcNotify, "docs1change"}, true, "Docs1Change(TDoc)"},
          {{mcNotify, "Missing"}, false, ""},
          {{mcNotify, ""}, false, ""},
          // A click-style handler takes no sender: a notify step calls it without one.
          {{mcNotify, "Step"}, true, "Step"},
          {{mcExecute, "Step"}, true, "Step"},
          {{mcExecute, "Missing"}, false, ""},
          // The toolkit's slots of the form are no handlers of it.
          {{mcExecute, "deleteLater"}, false, ""},
          {{mcNotify, "deleteLater"}, false, ""},
          {{mcSelect, "", 4}, true, "selected E"},
          {{mcSelect, "", 0}, true, "selected A"},
          {{mcSelect, "", 5}, false, ""},
          {{mcSelect, "", -1}, true, ""},
          {{mcSelect, "", -4}, true, "selected A"},  // diNext with none selected: the first page
          {{mcSelect, "", -3}, true, "selected E"},  // diPrev with none selected: the last page
          {{mcSelect, "", -8}, false, ""},
          {{mcSelect, "", 2147483647}, false, ""},
          {{mcMouseToControl, "Button1"}, true, "pointer to Button1"},
          {{mcMouseToControl, "button1"}, true, "pointer to Button1"},
          {{mcMouseToControl, "Missing"}, false, ""},
          {{mcMouseToControl, ""}, false, ""},
          {{mcMouseToPoint, "DesignPoint1"}, true, "pointer to DesignPoint1 of Form1"},
          {{mcMouseToPoint, "Missing"}, false, ""},
          {{mcMouseDown, "Button1"}, true, "down on Button1"},
          {{mcMouseDown, "Missing"}, false, ""},
          {{mcMouseUp, "Button1"}, true, "up on Button1"},
          {{mcMouseUp, "Missing"}, false, ""},
          {{mcSleep, "", 0}, true, "pause 0"},
          {{mcSleep, "", 4294967295}, true, "pause 4294967295"},
          {{mcRepaint, "PaintBox1"}, true, "painted PaintBox1"},
          {{mcRepaint, "Missing"}, false, ""},
      },
      [&] { ForgetEffects(); }, [&] { return Effects(); });
}

// A select step with a direction moves through the tree of its page's list as the list's own
// moves do.
TEST_F(Macros, ASelectStepWithADirectionMovesThroughTheList) {
  // The fixture's list is flat, so moves up and down need a second list with children: B and C
  // under A, followed by D.
  RecordingDocs tree(&form);
  tree.Build({{"A", 0}, {"B", 1}, {"C", 1}, {"D", 0}});
  struct Case {
    const char* visited;  // the pages selected before the step, in order
    qint32 direction;
    const char* selected;
  } cases[] = {
      {"B", diUpNext, "D"}, {"C", diUp, "A"},   {"A", diDown, "B"},
      {"B", diNext, "C"},   {"C", diPrev, "B"}, {"D B", diBack, "D"},
  };
  for (const Case& c : cases) {
    // Removes the selection left by the case before, so the first page visited is not recorded as
    // a switch from it. For "D B" the newest history entry is then D, which diBack returns to.
    tree.DocList()->SetSelIndex(-1);
    for (const QString& title : QString::fromLatin1(c.visited).split(QLatin1Char(' ')))
      tree.Page(title.toLatin1().constData())->SetSelected(true);
    // The macro always belongs to A, yet the move starts from the selected page: from C, diPrev
    // gives B. The macro's page only provides the list to move in.
    TMacro macro(tree.Page("A"));
    Add(&macro, {mcSelect, "", c.direction})->Execute();
    EXPECT_EQ(Label(tree.DocList()->SelectedDoc()).toStdString(), c.selected)
        << c.visited << " then " << macro.Items(0)->GetDisplayName().toStdString();
  }
}

TEST_F(Macros, ARunStopsAtTheFirstStepThatCannotRun) {
  TCustomMacro* macro = PageA()->MacroNext();
  Add(macro, {mcExecute, "Step"});
  Add(macro, {mcExecute, "Missing"});
  Add(macro, {mcExecute, "Step"});
  EXPECT_EQ(Raised([&] { macro->Run(); }),
            "Invalid argument in macro Docs1.DocList[0].MacroNext on line 1.");
  EXPECT_EQ(form.calls, QStringList{QStringLiteral("Step")}) << "step 0 stays performed";

  form.calls.clear();
  macro->Items(1)->Method()->SetText(QStringLiteral("Step"));
  macro->Items(2)->SetCmd(mcMouseDown);
  macro->Items(2)->Control()->SetText(QStringLiteral("Gone"));
  EXPECT_EQ(Raised([&] { macro->Run(); }),
            "Invalid argument in macro Docs1.DocList[0].MacroNext on line 2.");
  // Steps 0 and 1 both ran before step 2 failed.
  EXPECT_EQ(form.calls.size(), 2);

  // A control freed after its step was resolved is found missing at the next run.
  form.calls.clear();
  macro->Items(2)->Control()->SetText(QStringLiteral("PaintBox1"));
  // Sets the form's pointer to null along with the deletion, so nothing in the fixture refers to
  // the freed control.
  delete std::exchange(form.paint_box, nullptr);
  EXPECT_EQ(Raised([&] { macro->Run(); }),
            "Invalid argument in macro Docs1.DocList[0].MacroNext on line 2.");

  // A macro of no page: its select step has no list to select in.
  TMacro orphan(nullptr);
  auto* select = static_cast<TMacroItem*>(orphan.Add());
  select->SetCmd(mcSelect);
  select->SetSelectDocIndex(0);
  EXPECT_EQ(Raised([&] { orphan.Run(); }), "Invalid argument in macro TMacro on line 0.");
}

// The handler's own exception leaves Run unchanged, without a macro path or line number. The two
// steps before it stay performed and the one after it is not reached.
TEST_F(Macros, AHandlerThatRaisesEndsTheRun) {
  TCustomMacro* macro = PageA()->MacroNext();
  Add(macro, {mcNotify, "Docs1Change"});
  Add(macro, {mcExecute, "Step"});
  Add(macro, {mcExecute, "Fail"});
  Add(macro, {mcExecute, "Step"});
  EXPECT_EQ(Raised([&] { macro->Run(); }), "stop");
  EXPECT_EQ(form.calls.join(QLatin1Char(' ')).toStdString(), "Docs1Change(TDoc) Step");
}

// ---- Errors -----------------------------------------------------------------------------------

TEST_F(Macros, TargetsOfTheWrongClassAndMacrosOfNoPageAreInvalidCasts) {
  const std::string invalid = "Invalid class typecast";
  const StepSpec wrong[] = {
      {mcMouseDown, "DesignPoint1"}, {mcMouseUp, "Plain1"},       {mcRepaint, "Plain1"},
      {mcMouseToControl, "Plain1"},  {mcMouseToPoint, "Button1"},
  };
  for (const StepSpec& spec : wrong) {
    // A fresh macro for each step, because a run ends at its first error and would not reach the
    // next one.
    TMacro macro(PageA());
    TMacroItem* step = Add(&macro, spec);
    EXPECT_EQ(Raised([&] { macro.Run(); }), invalid) << step->GetDisplayName().toStdString();
  }
  // The class was checked before anything was asked of the window system.
  EXPECT_TRUE(controls.log.isEmpty()) << controls.log.join(QLatin1Char(' ')).toStdString();

  // This macro is owned by the form directly. A select step needs a page to find its list, so
  // asking for the page and running the step fail alike.
  TMacro on_form(&form);
  TMacroItem* step = Add(&on_form, {mcSelect, "", 0});
  EXPECT_EQ(Raised([&] { step->Doc(); }), invalid);
  EXPECT_EQ(Raised([&] { on_form.Run(); }), invalid);
}

TEST_F(Macros, StepsThatCannotResolveOrCopyRaiseTheLibraryErrors) {
  // The stored step itself is valid. What fails is the destination: its component has no form,
  // which the containers of a live step need when they receive their texts.
  TFilerMacro stored;
  static_cast<TFilerMacroItem*>(stored.Add())->SetCmd(mcSleep);
  RecordingDocs formless;
  formless.Build({{"A", 0}});
  const std::string error =
      Raised([&] { formless.DocList()->Items(0)->MacroNext()->Assign(&stored); });
  // rfind with position 0 tests whether the text begins with "Class ", as the errors of the owner
  // chain do, without fixing which link is named.
  EXPECT_EQ(error.rfind("Class ", 0), 0u) << error;
  EXPECT_EQ(formless.DocList()->Items(0)->MacroNext()->Count(), 0) << "the failed copy is removed";

  TMacroItem* step = Add(PageA()->MacroNext(), {mcSleep, "", 1});
  TDesignPoint point(nullptr);
  EXPECT_EQ(Raised([&] { step->AssignTo(&point); }),
            "Cannot assign a TMacroItem to a TDesignPoint");
  EXPECT_EQ(Raised([&] { stored.Items(0)->AssignTo(&point); }),
            "Cannot assign a TFilerMacroItem to a TDesignPoint");
  EXPECT_EQ(Raised([&] { stored.Items(0)->Assign(&point); }),
            "Cannot assign a TDesignPoint to a TFilerMacroItem");
  EXPECT_EQ(Raised([&] { step->SetControl(nullptr); }),
            "Cannot assign a nil to a TComponentContainer");
  // The exception comes from the constructor, so new releases the memory itself and there is no
  // object to delete.
  EXPECT_EQ(Raised([&] { new TMacroItem(&stored); }), "TFilerMacro is not TOwnedObjectCollection");

  // Execute alone on a step whose target is missing says so instead of acting.
  TMacroItem* missing = Add(PageA()->MacroNext(), {mcMouseDown, "Missing"});
  EXPECT_EQ(Raised([&] { missing->Execute(); }),
            "Invalid argument in macro step MouseDown(Missing).");
}

TEST_F(Macros, WithoutTheWidgetSideWidgetStepsSaySo) {
  // Taken away before the step is added, so the step is both made and run without a window system.
  // Its target exists, which leaves the missing window system as the only cause of the error.
  TMacroControls* previous = Macro::SetControls(nullptr);
  TMacroItem* step = Add(PageA()->MacroNext(), {mcMouseDown, "Button1"});
  EXPECT_EQ(Raised([&] { PageA()->MacroNext()->Run(); }),
            "No window system for macro step MouseDown(Button1).");
  // Put back by hand, since the recorder itself was not destroyed and will only restore what was
  // there before it.
  Macro::SetControls(previous);
  EXPECT_TRUE(controls.log.isEmpty()) << controls.log.join(QLatin1Char(' ')).toStdString();
  (void)step;
}

// Stored macros that are not well formed end in the reader's errors (shown, reading goes on) or
// in a parse error; those that read but name nothing usable end when they run.
TEST_F(Macros, BadStoredMacrosNeverReachAnythingButPublishedHandlers) {
  // A null run_error means that no page was read and nothing is run; an empty one means that the
  // run must succeed. The last case shows that a parameter belonging to another command is read
  // without complaint and has no effect on the step.
  struct Case {
    const char* item;
    const char* read_error;  // shown while reading, or raised for a parse error
    const char* run_error;   // when the page was read
  } cases[] = {
      {"Cmd = mcJump", "Invalid property value on line 6", nullptr},
      {"Cmd = 3", "Invalid property value on line 6", nullptr},
      {"Cmd = 'mcSleep'", "Invalid property value on line 6", nullptr},
      {"Cmd =", "Identifier expected on line 7", nullptr},
      {"Cmd = mcSleep\n mSeconds = 'x'", "Invalid property value on line 7", nullptr},
      {"Cmd = mcSleep\n mSeconds = -1", "Invalid property value on line 7", nullptr},
      {"Cmd = mcSleep\n mSeconds = 4294967296", "Invalid property value on line 7", nullptr},
      {"Cmd = mcSelect\n SelectDocIndex = 2147483648", "Invalid property value on line 7", nullptr},
      {"Cmd = mcSelect\n SelectDocIndex = True", "Invalid property value on line 7", nullptr},
      {"Cmd = mcNotify\n Notify = Docs1Change", "Invalid property value on line 7", nullptr},
      {"Cmd = mcSleep\n Foo = 1", "Property Foo does not exist on line 7", nullptr},
      {"Cmd = mcSelect\n SelectDocIndex = 99999", "",
       "Invalid argument in macro Docs1.DocList[0].MacroNext on line 0."},
      {"Cmd = mcSelect\n SelectDocIndex = -2147483648", "",
       "Invalid argument in macro Docs1.DocList[0].MacroNext on line 0."},
      {"Cmd = mcMouseDown\n Control = 'Nothing'", "",
       "Invalid argument in macro Docs1.DocList[0].MacroNext on line 0."},
      {"Cmd = mcMouseDown\n Control = 'Form2.Button1'", "",
       "Invalid argument in macro Docs1.DocList[0].MacroNext on line 0."},
      {"Cmd = mcMouseDown\n Control = 'DesignPoint1'", "", "Invalid class typecast"},
      {"Cmd = mcMouseToPoint\n Point = 'Form1'", "",
       "Invalid argument in macro Docs1.DocList[0].MacroNext on line 0."},
      {"Cmd = mcMouseToPoint\n Point = 'PaintBox1'", "", "Invalid class typecast"},
      {"Cmd = mcNotify\n Notify = 'Form2.Docs1Change'", "",
       "Invalid argument in macro Docs1.DocList[0].MacroNext on line 0."},
      {"Cmd = mcExecute\n Method = 'deleteLater'", "",
       "Invalid argument in macro Docs1.DocList[0].MacroNext on line 0."},
      {"Cmd = mcExecute\n Method = 'Docs1Change'", "", "Invalid class typecast"},
      {"Cmd = mcNotify\n Notify = 'Step'", "", ""},
      {"Cmd = mcSleep\n Control = 'Button1'", "", ""},
  };
  for (const Case& c : cases) {
    MessageCapture messages;
    RecordingDocs read(&form);
    const std::string text = std::string(
                                 "object TDocsCompCont\n"
                                 "  List = <\n"
                                 "    item\n"
                                 "      MacroNext = <\n"
                                 "        item\n ") +
                             c.item + "\n        end>\n    end>\nend\n";
    const std::string raised =
        Raised([&] { read.DocList()->ReadText(QByteArray::fromStdString(text)); });
    const std::string shown = messages.shown.join(QLatin1Char('|')).toStdString();
    // An error reaches the user either as a shown message or as an exception. A raised one takes
    // precedence, and with neither the result is empty.
    EXPECT_EQ(raised == "(nothing raised)" ? shown : raised, c.read_error) << c.item;
    if (!c.run_error) {
      // One bad property is enough to lose the whole page, so no partly read macro is left to run.
      EXPECT_EQ(read.DocList()->Count(), 0) << c.item;
      continue;
    }
    ASSERT_EQ(read.DocList()->Count(), 1) << c.item;
    ForgetEffects();
    const std::string ran = Raised([&] { read.DocList()->Items(0)->MacroNext()->Run(); });
    EXPECT_EQ(ran, *c.run_error ? c.run_error : "(nothing raised)") << c.item;
    if (*c.run_error) {
      EXPECT_EQ(Effects(), "") << "a failing step performs nothing: " << c.item;
    }
  }
  // Successful runs do not go through Effects, so a delete request they had posted would still be
  // waiting. It is delivered here, before the last check.
  QCoreApplication::sendPostedEvents(&form, QEvent::DeferredDelete);
  EXPECT_FALSE(form.calls.contains(QStringLiteral("deleteLater")));
}

}  // namespace

#include "macro_test.moc"
