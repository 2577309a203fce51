#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

#include "support/QtPrint.h"

class QDialog;

// Watches for modal dialogs while a test runs an action that opens them, records each dialog's
// caption and text ("caption|text"), lets `judge` (when given) look at it, and closes it as a
// pupil pressing its button would.
class ModalCloser {
 public:
  explicit ModalCloser(std::function<void(QDialog*)> judge = {});
  ~ModalCloser();
  const QStringList& Seen() const { return seen_; }

 private:
  void Poll();
  std::function<void(QDialog*)> judge_;
  QTimer timer_;
  QStringList seen_;
};
