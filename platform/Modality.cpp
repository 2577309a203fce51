#include "platform/Modality.h"

#include <QApplication>
#include <QWidget>

bool BlockedByModalDialog(const QWidget* widget) {
  const QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || widget == nullptr) return false;
  // A window is free when it is the modal dialog or one of the dialog's own child windows.
  for (const QWidget* window = widget->window(); window != nullptr;
       window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
    if (window == modal) return false;
  }
  return true;
}
