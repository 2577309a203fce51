/*
 * Carries out macro steps on widgets: a step casts its object to a widget, then walks the pointer,
 * sends a button event or repaints. Button steps use the pointer's position at that moment, so a
 * walk has to come first.
 */
#include "docs/component/MacroWidgets.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "docs/component/PointerWalks.h"

namespace {

// The control or form as a widget; anything else, none included, is an invalid cast.
QWidget* AsWidget(QObject* object) {
  if (!object) Classes::RaiseInvalidCast();
  return Classes::ClassCast<QWidget>(object);
}

void SendButton(QWidget* control, QEvent::Type type) {
  const QPoint global = Pointer::Pos();
  // With the pointer at (110, 70) and the control's corner at (100, 50), local is (10, 20);
  // nothing clips it to the control.
  const QPoint local = control->mapFromGlobal(global);
  // A press reports the left button held, a release none held: no keys either way.
  const Qt::MouseButtons held =
      type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton;
  QMouseEvent event(type, QPointF(local), QPointF(global), Qt::LeftButton, held, Qt::NoModifier);
  // Sent events are not spontaneous, so the filter in RunLiveDemo lets them through instead of
  // stopping.
  QCoreApplication::sendEvent(control, &event);
}

}  // namespace

void SendMouseDown(QWidget* control) { SendButton(control, QEvent::MouseButtonPress); }

void SendMouseUp(QWidget* control) { SendButton(control, QEvent::MouseButtonRelease); }

const QMetaObject* TWidgetMacroControls::ControlClass() const { return &QWidget::staticMetaObject; }

// Without the leading :: the call would find this member again and recurse endlessly.
void TWidgetMacroControls::MovePointerToControl(QObject* control) {
  ::MovePointerToControl(AsWidget(control));
}

void TWidgetMacroControls::MovePointerToDesignPoint(TDesignPoint* point, QObject* form) {
  ::MovePointerToDesignPoint(point, AsWidget(form));
}

void TWidgetMacroControls::SendMouseDown(QObject* control) { ::SendMouseDown(AsWidget(control)); }

void TWidgetMacroControls::SendMouseUp(QObject* control) { ::SendMouseUp(AsWidget(control)); }

void TWidgetMacroControls::Repaint(QObject* control) { AsWidget(control)->repaint(); }

void InstallWidgetMacros() {
  // Static because the addresses handed over below must outlive this call.
  static TWidgetMacroControls controls;
  static TCursorPointer pointer;
  Macro::SetControls(&controls);
  Pointer::SetDevice(&pointer);
}
