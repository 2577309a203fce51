#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>

#include "support/QtPrint.h"

// Watches for modal dialogs while a test runs an action that opens them, records each dialog's
// caption and text ("caption|text"), and closes it as a pupil pressing its button would.
class ModalCloser {
 public:
  ModalCloser();
  ~ModalCloser();
  const QStringList& Seen() const { return seen_; }

 private:
  void Poll();
  QTimer timer_;
  QStringList seen_;
};
