#include "app/Accessibility.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "app/ScreenReaderAnnouncer.h"
#include "controls/FFPBox.h"
#include "controls/Image.h"
#include "controls/LMDBackPanel.h"
#include "controls/LMDMMButton.h"
#include "controls/LMDProgress.h"
#include "controls/Label.h"
#include "controls/Panel.h"
#include "controls/Shape.h"
#include "controls/SpeedButton.h"
#include "dialogs/CoreTexts.h"
#include "dialogs/Unit8.h"
#include "logic/Names.h"
#include "logic/OperationKind.h"
#include "logic/Score.h"
#include "logic/SeriesSpeech.h"
#include "logic/Shapes.h"
#include "logic/SpokenFormat.h"
#include "platform/Modality.h"

namespace {

// What the screen readers are told, in the trainer's language.
class ScreenReader {
  Q_DECLARE_TR_FUNCTIONS(Accessibility)
};

// The tasks solved in the running series, kept on the meter for its accessible value.
constexpr const char* kTasksDoneProperty = "figuronTasksDone";
int TasksDoneShown(const TLMDProgress& meter) { return meter.property(kTasksDoneProperty).toInt(); }

// A control of our own as a screen reader sees it: its role, its name (the one set on the widget,
// or a label's current caption), a label's caption as its value when the name is a meaning, a
// speed button's down state as checked, a speed button's press.
class TControlAccessible : public QAccessibleWidget {
 public:
  TControlAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  QString text(QAccessible::Text t) const override {
    const auto* label = qobject_cast<const TCustomLabel*>(widget());
    if (t == QAccessible::Name && label != nullptr && widget()->accessibleName().isEmpty())
      return label->Caption();
    if (t == QAccessible::Value && label != nullptr && !widget()->accessibleName().isEmpty())
      return label->Caption();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (const auto* button = qobject_cast<const TSpeedButton*>(widget())) {
      state.checkable = button->GroupIndex() != 0;
      state.checked = button->Down();
      state.pressed = button->Down();
    }
    return state;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (qobject_cast<const TSpeedButton*>(widget()) && widget()->isEnabled())
      names = QStringList{QAccessibleActionInterface::pressAction(),
                          QAccessibleActionInterface::toggleAction()} +
              names;
    return names;
  }

  // A press (or toggle) is a left click in the button's middle, so the button does what a pointer
  // click does. Nothing is done behind a modal dialog, which the pointer cannot reach either.
  void doAction(const QString& name) override {
    if (BlockedByModalDialog(widget())) return;
    if ((name != QAccessibleActionInterface::pressAction() &&
         name != QAccessibleActionInterface::toggleAction()) ||
        !qobject_cast<TSpeedButton*>(widget())) {
      QAccessibleWidget::doAction(name);
      return;
    }
    QWidget* button = widget();
    const QPointF middle = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(middle);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, middle, global, Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                        Qt::NoModifier);
      QCoreApplication::sendEvent(button, &event);
    }
  }
};

// A label whose caption is its text, as a screen reader reads a text: the status text, the clock's
// time. The caption has no selection and no cursor.
class TLabelAccessible : public TControlAccessible, public QAccessibleTextInterface {
 public:
  explicit TLabelAccessible(TCustomLabel* label)
      : TControlAccessible(label, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return TControlAccessible::interface_cast(t);
  }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override {
    const QString caption = Caption();
    start = std::clamp(start, 0, static_cast<int>(caption.size()));
    end = end < 0 ? static_cast<int>(caption.size())
                  : std::clamp(end, start, static_cast<int>(caption.size()));
    return caption.mid(start, end - start);
  }
  using TControlAccessible::text;
  int characterCount() const override { return static_cast<int>(Caption().size()); }
  QRect characterRect(int) const override { return rect(); }
  int offsetAtPoint(const QPoint&) const override { return 0; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  QString Caption() const { return static_cast<const TCustomLabel*>(widget())->Caption(); }
};

// The verdict dialog as a dialog named by its caption and its message together: a screen reader
// speaks the name as the dialog opens, and passes over a label whose text the name holds, so the
// message is heard once. A dialog, not an alert: a success is no alarm, nor is a failed try.
class TVerdictAccessible : public QAccessibleWidget {
 public:
  explicit TVerdictAccessible(TForm8* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

  QString text(QAccessible::Text t) const override {
    auto* dialog = static_cast<TForm8*>(widget());
    if (t == QAccessible::Name)
      return dialog->windowTitle() + QLatin1Char(' ') + dialog->LMDSimpleLabel1->Caption();
    return QAccessibleWidget::text(t);
  }
};

// The progress meter as a progress bar from 0 to its maximum: the tasks of a series.
class TMeterAccessible : public TControlAccessible, public QAccessibleValueInterface {
 public:
  explicit TMeterAccessible(TLMDProgress* meter)
      : TControlAccessible(meter, QAccessible::ProgressBar) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return TControlAccessible::interface_cast(t);
  }
  // The tasks solved, so that what a screen reader makes of the value is true.
  QVariant currentValue() const override { return TasksDoneShown(*Meter()); }
  void setCurrentValue(const QVariant&) override {}  // the pupil cannot set it
  QVariant maximumValue() const override { return Meter()->Maximum(); }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  TLMDProgress* Meter() const { return static_cast<TLMDProgress*>(widget()); }
};

// An image-faced button as a push button named by its caption; a press clicks it, unless a modal
// dialog that the button does not belong to is open.
class TButtonAccessible : public QAccessibleWidget {
 public:
  explicit TButtonAccessible(TLMDMMButton* button)
      : QAccessibleWidget(button, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Button()->Caption();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = Button()->isDown();
    return state;
  }
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled()) names.prepend(QAccessibleActionInterface::pressAction());
    return names;
  }
  void doAction(const QString& name) override {
    if (BlockedByModalDialog(widget())) return;
    if (name != QAccessibleActionInterface::pressAction()) {
      QAccessibleWidget::doAction(name);
      return;
    }
    // The click comes from the event loop: it may open a modal dialog, and the screen reader
    // waits for the action's answer until the action returns. Modality is checked again then.
    QTimer::singleShot(0, Button(), [button = Button()] {
      if (!BlockedByModalDialog(button) && button->isEnabled() && button->isVisible())
        button->click();
    });
  }

 private:
  TLMDMMButton* Button() const { return static_cast<TLMDMMButton*>(widget()); }
};

// Qt asks with each class name of the object from the most derived one up.
QAccessibleInterface* TrainerControls(const QString& key, QObject* object) {
  if (QAccessibleInterface* announcer = AnnouncerAccessible(key, object)) return announcer;
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  if (key == QLatin1String("TSpeedButton"))
    return new TControlAccessible(widget, QAccessible::CheckBox);
  if (key == QLatin1String("TLMDMMButton"))
    return new TButtonAccessible(static_cast<TLMDMMButton*>(widget));
  if (key == QLatin1String("TCustomLabel"))
    return new TLabelAccessible(static_cast<TCustomLabel*>(widget));
  if (key == QLatin1String("TForm8")) return new TVerdictAccessible(static_cast<TForm8*>(widget));
  if (key == QLatin1String("TLMDProgress"))
    return new TMeterAccessible(static_cast<TLMDProgress*>(widget));
  if (key == QLatin1String("TImage") || key == QLatin1String("TShape"))
    return new TControlAccessible(widget, QAccessible::Graphic);
  if (key == QLatin1String("TFlickerFreePaintBox"))
    return new TControlAccessible(widget, QAccessible::Canvas);
  if (key == QLatin1String("TPanel") || key == QLatin1String("TLMDBackPanel"))
    return new TControlAccessible(widget, QAccessible::Grouping);
  return nullptr;
}

// Describes each shape and operation button by its place in its group and the key that chooses
// it: a screen reader says it after the button's name and state.
void DescribeSelectionButtons(QWidget& window) {
  const struct {
    std::vector<const char*> buttons;
    figuron::TText place;
    int first_key;
  } groups[] = {
      {{"SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButton7", "SpeedButton8"},
       figuron::spoken::kShapeButtonPlace,
       kFirstShapeKey},
      {{"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton9"},
       figuron::spoken::kOperationButtonPlace,
       kFirstOperationKey},
  };
  for (const auto& group : groups) {
    for (std::size_t i = 0; i < group.buttons.size(); ++i) {
      auto* button = window.findChild<QWidget*>(QLatin1String(group.buttons[i]));
      if (button == nullptr) continue;
      button->setAccessibleDescription(QString::fromStdString(figuron::FormatSpoken(
          group.place, {std::to_string(i + 1), std::to_string(group.buttons.size()),
                        std::to_string(group.first_key + static_cast<int>(i))})));
    }
  }
}

}  // namespace

void NameControlsForScreenReaders(QWidget& window) {
  using namespace figuron;
  // clang-format off
  const struct {
    const char* control;  // the control's name on the window's design
    TText name;
  } names[] = {
      {"SpeedButton1",         OperationName(okOr)},
      {"SpeedButton2",         OperationName(okAnd)},
      {"SpeedButton3",         OperationName(okNot)},
      {"SpeedButton9",         OperationName(okXor)},
      {"Panel1",               FIGURON_TRANSLATE_NOOP("Accessibility", "Рисование")},
      {"Panel3",               FIGURON_TRANSLATE_NOOP("Accessibility", "Фигуры")},
      {"SpeedButton4",         ShapeName(skSquare)},
      {"SpeedButton5",         ShapeName(skCircle)},
      {"SpeedButton6",         ShapeName(skTriangle)},
      {"SpeedButton7",         ShapeName(skCross)},
      {"SpeedButton8",         ShapeName(skStar)},
      {"Panel2",               FIGURON_TRANSLATE_NOOP("Accessibility", "Рамка рабочего поля")},
      {"FlickerFreePaintBox1", FIGURON_TRANSLATE_NOOP("Accessibility", "Рабочее поле")},
      {"LMDProgress1",         FIGURON_TRANSLATE_NOOP("Accessibility", "Ход серии заданий")},
      {"LMDBackPanel1",        FIGURON_TRANSLATE_NOOP("Accessibility", "Время и задания")},
      {"Shape1",               FIGURON_TRANSLATE_NOOP("Accessibility", "Фон панели")},
      {"Image4",               FIGURON_TRANSLATE_NOOP("Accessibility", "Табло часов")},
      {"LMDSimpleLabel1",      FIGURON_TRANSLATE_NOOP("Accessibility", "Время упражнения")},
      {"LMDMMButton1",         kHintCaption},
      {"LMDBackPanel3",        FIGURON_TRANSLATE_NOOP("Accessibility", "Серия заданий")},
      {"Image1",               FIGURON_TRANSLATE_NOOP("Accessibility", "Образец")},
      {"LMDMMButton4",         kStartCaption},
      {"LMDMMButton2",         kClearCaption},
      {"LMDMMButton3",         kReadyCaption},
  };
  // clang-format on
  for (const auto& [control, name] : names) {
    if (auto* widget = window.findChild<QWidget*>(QLatin1String(control)))
      widget->setAccessibleName(Translated(name));
    else
      qCritical("the window has no control %s to name for screen readers", control);
  }
  DescribeSelectionButtons(window);
}

void AnnounceLamps(const ScreenReaderLamps& lamps, int session_seconds) {
  using figuron::kRedLampMinutes;
  using figuron::kYellowLampMinutes;
  const figuron::LampImages images = figuron::LampImagesAt(session_seconds);
  // Whole texts for each lamp on and off; what it means, with its minutes as a count (plurals).
  const struct {
    TImage* lamp;
    bool lit;
    const char* on;
    const char* off;
    QString meaning;
  } table[] = {
      {lamps.green, images.green == figuron::liGreenLit,
       QT_TRANSLATE_NOOP("Accessibility", "Зелёная лампа горит"),
       QT_TRANSLATE_NOOP("Accessibility", "Зелёная лампа не горит"),
       ScreenReader::tr("общее время до %n минут", nullptr, kYellowLampMinutes)},
      {lamps.yellow, images.yellow == figuron::liYellowLit,
       QT_TRANSLATE_NOOP("Accessibility", "Жёлтая лампа горит"),
       QT_TRANSLATE_NOOP("Accessibility", "Жёлтая лампа не горит"),
       ScreenReader::tr("общее время от %1 до %n минут", nullptr, kRedLampMinutes)
           .arg(kYellowLampMinutes)},
      {lamps.red, images.red == figuron::liRedLit,
       QT_TRANSLATE_NOOP("Accessibility", "Красная лампа горит"),
       QT_TRANSLATE_NOOP("Accessibility", "Красная лампа не горит"),
       ScreenReader::tr("общее время больше %n минут", nullptr, kRedLampMinutes)},
  };
  for (const auto& row : table) {
    const QString name = ScreenReader::tr("%1: %2", "a lamp's state, then what it means")
                             .arg(ScreenReader::tr(row.lit ? row.on : row.off), row.meaning);
    if (row.lamp->accessibleName() != name) row.lamp->setAccessibleName(name);
  }
}

QString SeriesProgressText(
    int value, int task_number,
    const std::array<figuron::TaskStatus, figuron::kSeriesTasks + 1>& statuses) {
  if (value == 0) return ScreenReader::tr("свободный режим");
  static const char* const kStatusTexts[] = {
      QT_TRANSLATE_NOOP("Accessibility", "не начато"),
      QT_TRANSLATE_NOOP("Accessibility", "текущее"),
      QT_TRANSLATE_NOOP("Accessibility", "не получилось"),
      QT_TRANSLATE_NOOP("Accessibility", "выполнено"),
  };
  using figuron::kSeriesTasks;
  QStringList tasks;
  for (int task = 1; task <= kSeriesTasks; ++task) {
    const int status = statuses[static_cast<std::size_t>(task)];
    const QString said =
        status >= 0 && status <= 3 ? ScreenReader::tr(kStatusTexts[status]) : QStringLiteral("?");
    tasks << ScreenReader::tr("%1 — %2", "a task's number and how it went").arg(task).arg(said);
  }
  const QString list = tasks.join(ScreenReader::tr(", ", "between the tasks"));
  return task_number >= 1 && task_number <= kSeriesTasks
             ? ScreenReader::tr("задание %1 из %2; %3").arg(task_number).arg(kSeriesTasks).arg(list)
             : ScreenReader::tr("все задания выполнены; %1").arg(list);
}

void DescribeSeriesProgress(
    TLMDProgress& meter, int task_number,
    const std::array<figuron::TaskStatus, figuron::kSeriesTasks + 1>& statuses) {
  const QString text = SeriesProgressText(meter.Value(), task_number, statuses);
  if (meter.accessibleDescription() != text) meter.setAccessibleDescription(text);
  const int done = meter.Value() == 0 ? 0 : figuron::TasksDone(statuses);
  if (done != TasksDoneShown(meter)) {
    meter.setProperty(kTasksDoneProperty, done);
    QAccessibleValueChangeEvent event(&meter, done);
    QAccessible::updateAccessibility(&event);
  }
}

void RenewAccessibleInterfaces(QWidget* window) {
  // Installed here, not at start-up: Qt forgets its factories with every application object that
  // ends, and one may have come and gone before the program's own.
  QAccessible::installFactory(TrainerControls);
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* widget : widgets)
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget))
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(accessible));
}
