#pragma once

#include "docs/Macro.h"

class QWidget;

// The macro steps that act on widgets: pointer walks, mouse buttons and repaints.

// Deliver a left-button press or release at the pointer's current position, in the control's
// client coordinates, straight to the control's own event handling (not through the queue).
void SendMouseDown(QWidget* control);
void SendMouseUp(QWidget* control);

// Steps on widgets: controls are QWidgets, forms are widgets too.
class TWidgetMacroControls : public TMacroControls {
 public:
  const QMetaObject* ControlClass() const override;
  void MovePointerToControl(QObject* control) override;
  void MovePointerToDesignPoint(TDesignPoint* point, QObject* form) override;
  void SendMouseDown(QObject* control) override;
  void SendMouseUp(QObject* control) override;
  void Repaint(QObject* control) override;
};

// Installs the widget steps and the window system's pointer for every macro from now on. Call
// once the application object exists, before pages with steps are read.
void InstallWidgetMacros();
