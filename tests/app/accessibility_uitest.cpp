// The main window as a screen reader sees it through Qt's accessibility: every control named (the
// shapes, the operations, the lamps and the clock by meaning, buttons and labels by caption),
// speed buttons as two-state buttons that can be pressed, the meter as a progress bar that tells
// how the series goes, the verdict as an alert; and every change is announced.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QHash>
#include <QMenu>
#include <QSet>
#include <QTest>
#include <QTimer>

#include "app/Accessibility.h"
#include "app/Unit1.h"
#include "controls/FFPBox.h"
#include "controls/Image.h"
#include "controls/LMDBackPanel.h"
#include "controls/LMDMMButton.h"
#include "controls/LMDProgress.h"
#include "controls/Label.h"
#include "controls/Panel.h"
#include "controls/Shape.h"
#include "controls/SpeedButton.h"
#include "dialogs/Unit7.h"
#include "logic/Names.h"
#include "logic/OperationKind.h"
#include "logic/Shapes.h"
#include "support/ModalCloser.h"
#include "support/Pupil.h"
#include "support/TrainerFixture.h"

namespace {

// Drives the real main window and reads it back through Qt's accessibility interfaces, the same
// objects a screen reader asks. Accessible fetches a widget's interface; Spoken takes texts from
// it, and the tests take roles, states, actions and values. AccessibilityTest gives the controls
// their names on top of the trainer fixture, so its tests start from a named window in free mode.
// They call the form's handlers and timer slots directly, then compare what the interface says
// with what the widgets hold. The wording of the series' progress is checked apart from the
// window, from a table of inputs.
QAccessibleInterface* Accessible(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget);
}

// A widget without an interface yields a marker text instead of a null dereference, so a
// comparison fails with a message that tells why.
QString Spoken(QWidget* widget, QAccessible::Text text = QAccessible::Name) {
  QAccessibleInterface* accessible = Accessible(widget);
  return accessible ? accessible->text(text) : QStringLiteral("<no accessible interface>");
}

QString Text(figuron::TText name) { return QString::fromUtf8(name.source); }

// Names the control by class, position within its parent and the parent's class, because a control
// that fails these tests may have no name to report.
std::string Describe(QWidget* widget) {
  return std::string(widget->metaObject()->className()) + " at (" + std::to_string(widget->x()) +
         ", " + std::to_string(widget->y()) + ") in " +
         (widget->parentWidget() ? widget->parentWidget()->metaObject()->className() : "nothing");
}

class AccessibilityTest : public TrainerFixture {
 protected:
  // The base set-up has to come first: the naming call dereferences the form.
  void SetUp() override {
    TrainerFixture::SetUp();
    NameControlsForScreenReaders(*form);
  }
};

TEST_F(AccessibilityTest, EveryControlSpeaksItsNameInItsRole) {
  using namespace figuron;
  // Names of shapes, operations and captions are taken from figuron's own functions and constants,
  // so rewording them there needs no change here. The literals pin the names of controls whose
  // wording is not taken from there.
  const struct {
    QWidget* control;
    QString name;
    QAccessible::Role role;
  } table[] = {
      {form->SpeedButton1, Text(OperationName(okOr)), QAccessible::CheckBox},
      {form->SpeedButton2, Text(OperationName(okAnd)), QAccessible::CheckBox},
      {form->SpeedButton3, Text(OperationName(okNot)), QAccessible::CheckBox},
      {form->SpeedButton9, Text(OperationName(okXor)), QAccessible::CheckBox},
      {form->SpeedButton4, Text(ShapeName(skSquare)), QAccessible::CheckBox},
      {form->SpeedButton5, Text(ShapeName(skCircle)), QAccessible::CheckBox},
      {form->SpeedButton6, Text(ShapeName(skTriangle)), QAccessible::CheckBox},
      {form->SpeedButton7, Text(ShapeName(skCross)), QAccessible::CheckBox},
      {form->SpeedButton8, Text(ShapeName(skStar)), QAccessible::CheckBox},
      {form->FlickerFreePaintBox1, "Рабочее поле", QAccessible::Canvas},
      {form->LMDProgress1, "Ход серии заданий", QAccessible::ProgressBar},
      {form->LMDSimpleLabel1, "Время упражнения", QAccessible::StaticText},
      {form->Label2, "Время", QAccessible::StaticText},
      {form->LMDSimpleLabel2, Text(kFreeModeText), QAccessible::StaticText},
      {form->LMDMMButton1, Text(kHintCaption), QAccessible::Button},
      {form->LMDMMButton4, Text(kStartCaption), QAccessible::Button},
      {form->LMDMMButton2, Text(kClearCaption), QAccessible::Button},
      {form->LMDMMButton3, Text(kReadyCaption), QAccessible::Button},
      {form->Image1, "Образец", QAccessible::Graphic},
      {form->Image4, "Табло часов", QAccessible::Graphic},
      {form->Shape1, "Фон панели", QAccessible::Graphic},
      {form->Panel1, "Рисование", QAccessible::Grouping},
      {form->Panel2, "Рамка рабочего поля", QAccessible::Grouping},
      {form->Panel3, "Фигуры", QAccessible::Grouping},
      {form->LMDBackPanel1, "Время и задания", QAccessible::Grouping},
      {form->LMDBackPanel3, "Серия заданий", QAccessible::Grouping},
  };
  for (const auto& row : table) {
    // Spoken copes with a missing interface, but the role is read straight from the pointer, so
    // the test must stop here when it is null.
    ASSERT_NE(Accessible(row.control), nullptr) << Describe(row.control);
    EXPECT_EQ(Spoken(row.control), row.name) << Describe(row.control);
    EXPECT_EQ(Accessible(row.control)->role(), row.role) << row.name.toStdString();
  }
}

// A control added to the window later without a name is caught here; two controls of one name
// could not be told apart.
TEST_F(AccessibilityTest, NoControlIsNamelessAndNoTwoShareAName) {
  QSet<QString> seen;
  // findChildren searches recursively and does not filter by visibility, so controls nested in
  // panels and hidden ones must have names as well. The central widget itself is not among them.
  for (QWidget* control : form->centralWidget()->findChildren<QWidget*>()) {
    const QString name = Spoken(control);
    // Trimming makes a name of blanks count as no name.
    EXPECT_FALSE(name.trimmed().isEmpty()) << Describe(control) << " has no name";
    EXPECT_FALSE(seen.contains(name))
        << Describe(control) << " repeats the name " << name.toStdString();
    seen.insert(name);
  }
  // Keeps the loop from passing because it met few controls or none. It is a lower bound, so
  // adding a named control does not break it; the table of the test above has 26 rows, so at least
  // three names come from controls outside it.
  EXPECT_GE(seen.size(), 29);
}

TEST_F(AccessibilityTest, LabelsSpeakTheirCurrentCaptionAndTheClockItsTime) {
  ModalCloser closer;
  form->LMDMMButton4Click();
  EXPECT_EQ(Spoken(form->LMDSimpleLabel2), Text(figuron::kSeriesModeText));
  EXPECT_EQ(Spoken(form->LMDSimpleLabel1, QAccessible::Value), QStringLiteral("00:00"));
  // Each direct call counts one second without waiting for it: 75 calls are 1 minute 15 seconds,
  // hence 01:15 below.
  for (int second = 0; second < 75; ++second) form->Timer1Timer();
  // The clock's name stays fixed while its caption is given as the value; the mode label above
  // speaks its caption as its name.
  EXPECT_EQ(Spoken(form->LMDSimpleLabel1), QStringLiteral("Время упражнения"));
  EXPECT_EQ(Spoken(form->LMDSimpleLabel1, QAccessible::Value), QStringLiteral("01:15"));
  // The lamps tell the session time as their description, which is their tooltip.
  form->Timer3Timer();
  // Only the fixed beginning is compared, since the time that follows it varies.
  EXPECT_TRUE(Spoken(form->Image6, QAccessible::Description).startsWith("Общее время - "));
}

TEST_F(AccessibilityTest, SpeedButtonsAreToggleButtonsThatAScreenReaderCanPress) {
  // Every query also checks that the button reports itself as checkable, so a plain button cannot
  // pass as one that is merely up.
  const auto checked = [](TSpeedButton* button) {
    const QAccessible::State state = Accessible(button)->state();
    EXPECT_TRUE(state.checkable) << Spoken(button).toStdString();
    return bool(state.checked);
  };
  // The action must be offered before it is carried out. A failed ASSERT leaves only this lambda,
  // and the test goes on with its next line.
  const auto press = [](TSpeedButton* button) {
    QAccessibleActionInterface* actions = Accessible(button)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
  };
  EXPECT_TRUE(checked(form->SpeedButton1)) << "OR is down after start-up";
  EXPECT_FALSE(checked(form->SpeedButton5));
  press(form->SpeedButton5);
  EXPECT_TRUE(form->SpeedButton5->Down());
  EXPECT_TRUE(checked(form->SpeedButton5));
  press(form->SpeedButton4);  // the group keeps one button down
  EXPECT_TRUE(checked(form->SpeedButton4));
  EXPECT_FALSE(checked(form->SpeedButton5));
  press(form->SpeedButton4);  // pressing the down button releases it
  EXPECT_FALSE(form->SpeedButton4->Down());
  // The operations are a group apart from the shapes: pressing this one releases OR, which has
  // been down since start-up.
  press(form->SpeedButton9);
  EXPECT_TRUE(checked(form->SpeedButton9));
  EXPECT_FALSE(checked(form->SpeedButton1));
}

// What a screen reader does for the pupil obeys modality as the pointer does: with the help page
// open, pressing "Начать игру", a shape button or a menu item of the main window does nothing. The
// dialog's own button still works, and after it closed the same actions work again.
TEST_F(AccessibilityTest, ActionsOnTheMainWindowWaitForTheModalDialogToClose) {
  const auto press = [](QAccessibleInterface* accessible) {
    ASSERT_NE(accessible, nullptr);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr) << accessible->text(QAccessible::Name).toStdString();
    actions->doAction(QAccessibleActionInterface::pressAction());
  };
  // Finds an item by its present caption, so an item whose caption changes must be sought under
  // the new one. When nothing matches it returns null, which press reports as a failure. The
  // return type is spelled out because the two return statements would deduce different types.
  const auto menu_item = [](QMenu* menu, const QString& name) -> QAccessibleInterface* {
    QAccessibleInterface* accessible = Accessible(menu);
    for (int i = 0; accessible != nullptr && i < accessible->childCount(); ++i)
      if (accessible->child(i)->text(QAccessible::Name) == name) return accessible->child(i);
    return nullptr;
  };
  // Shows that the checks in the callback were reached; without it the test could pass though none
  // of them ran.
  bool ran_inside = false;
  // Queued before the help page opens, because N6Click blocks until it closes. The zero timer
  // fires in the dialog's own event loop, while the page is up.
  QTimer::singleShot(0, [&] {
    ASSERT_EQ(QApplication::activeModalWidget(), form->Form7);
    press(Accessible(form->LMDMMButton4));
    press(Accessible(form->SpeedButton5));
    press(menu_item(form->N1, Text(figuron::kSoundOnCaption)));
    // The wait runs the event loop, so a press that wrongly got through has time to take effect
    // before the expectations look.
    QTest::qWait(300);  // a stock button press lands a moment later
    EXPECT_FALSE(form->ExerciseRunning()) << "a series started behind the help page";
    EXPECT_FALSE(form->SpeedButton5->Down());
    EXPECT_TRUE(form->N10->isChecked());
    EXPECT_EQ(form->N10->text(), Text(figuron::kSoundOnCaption));
    ran_inside = true;
    // The dialog's own button is not blocked.
    for (TLMDMMButton* button : form->Form7->findChildren<TLMDMMButton*>())
      press(Accessible(button));
  });
  form->N6Click();  // returns when the help page has closed
  ASSERT_TRUE(ran_inside);
  EXPECT_FALSE(form->Form7->isVisible());

  // The item is still found under its "on" caption, and this time the same press switches it.
  press(menu_item(form->N1, Text(figuron::kSoundOnCaption)));
  EXPECT_FALSE(form->N10->isChecked());
  EXPECT_EQ(form->N10->text(), Text(figuron::kSoundOffCaption));
  press(Accessible(form->SpeedButton5));
  EXPECT_TRUE(form->SpeedButton5->Down());
  ModalCloser closer;
  press(Accessible(form->LMDMMButton4));
  // The start button's press also lands later, so the test polls for up to 2 seconds instead of
  // checking at once.
  EXPECT_TRUE(QTest::qWaitFor([this] { return form->ExerciseRunning(); }, 2000));
}

// The meter's value is the number of tasks solved, so that what a screen reader reads of it
// ("0 процентов" at task 1, "20 процентов" after it) is true; its segments show all five tasks.
TEST_F(AccessibilityTest, TheMeterIsAProgressBarOfTheTasksSolved) {
  ModalCloser closer;
  QAccessibleValueInterface* value = Accessible(form->LMDProgress1)->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toInt(), 0) << "free mode shows nothing";
  EXPECT_EQ(value->minimumValue().toInt(), 0);
  EXPECT_EQ(value->maximumValue().toInt(), 5);
  form->LMDMMButton4Click();
  EXPECT_EQ(form->LMDProgress1->Value(), 5);
  EXPECT_EQ(value->currentValue().toInt(), 0) << "no task is solved at task 1";
  form->LMDMMButton3Click();  // the empty picture fails
  EXPECT_EQ(value->currentValue().toInt(), 0);
  testsupport::Pupil(*form).BuildCurrentTarget();
  form->LMDMMButton3Click();
  EXPECT_EQ(form->Series.TaskNumber(), 2);
  EXPECT_EQ(value->currentValue().toInt(), 1);
  value->setCurrentValue(2);
  EXPECT_EQ(form->LMDProgress1->Value(), 5) << "the pupil cannot move the meter";
  EXPECT_EQ(value->currentValue().toInt(), 1);
}

}  // namespace

namespace {

TEST(SeriesProgressText, SaysTheCurrentTaskAndHowEachWent) {
  using enum figuron::TaskStatus;
  // A value of 0 means free mode whatever the rest says: the second row has task 6 and five solved
  // tasks and still gives that text. With value 5, task 6 is one past the last and means that all
  // are done.
  const struct {
    int value, task;
    // Indexed by task number, so element 0 is a filler that is not spoken: in the third row
    // element 1 is tsSolved and gives "1 — выполнено", element 2 is tsCurrent and gives "2 —
    // текущее".
    std::array<figuron::TaskStatus, 6> statuses;
    const char* said;
  } table[] = {
      {0, 0, {}, "свободный режим"},
      {0, 6, {tsNotBegun, tsSolved, tsSolved, tsSolved, tsSolved, tsSolved}, "свободный режим"},
      {5,
       2,
       {tsNotBegun, tsSolved, tsCurrent, tsNotBegun, tsNotBegun, tsNotBegun},
       "задание 2 из 5; 1 — выполнено, 2 — текущее, 3 — не начато, 4 — не начато, 5 — не начато"},
      {5,
       3,
       {tsNotBegun, tsSolved, tsSolved, tsFailed, tsNotBegun, tsNotBegun},
       "задание 3 из 5; 1 — выполнено, 2 — выполнено, 3 — не получилось, 4 — не начато, 5 — не "
       "начато"},
      {5,
       6,
       {tsNotBegun, tsSolved, tsSolved, tsSolved, tsSolved, tsSolved},
       "все задания выполнены; 1 — выполнено, 2 — выполнено, 3 — выполнено, 4 — выполнено, 5 — "
       "выполнено"},
  };
  for (const auto& row : table)
    EXPECT_EQ(SeriesProgressText(row.value, row.task, row.statuses), QString::fromUtf8(row.said))
        << "value " << row.value << ", task " << row.task;
}

TEST_F(AccessibilityTest, LabelsOfferTheirCaptionAsText) {
  // No series is started here; the tick handler advances the clock in free mode too.
  for (int second = 0; second < 75; ++second) form->Timer1Timer();
  QAccessibleTextInterface* clock = Accessible(form->LMDSimpleLabel1)->textInterface();
  ASSERT_NE(clock, nullptr);
  // An end of -1 stands for the end of the text.
  EXPECT_EQ(clock->text(0, -1), QStringLiteral("01:15"));
  EXPECT_EQ(clock->characterCount(), 5);
  // The end offset is exclusive: in "01:15" offsets 3 and 4 hold "15".
  EXPECT_EQ(clock->text(3, 5), QStringLiteral("15"));
  // An end beyond the five characters is cut to the text's length, which leaves the last
  // character.
  EXPECT_EQ(clock->text(4, 99), QStringLiteral("5"));
}

}  // namespace
