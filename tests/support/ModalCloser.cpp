/*
 * A repeating 10 ms timer looks for the active modal dialog, so it keeps working inside the
 * dialog's own event loop while the test's call is still blocked. A visible dialog is recorded,
 * then judged, then accepted.
 */
#include "support/ModalCloser.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <utility>

#include "controls/Label.h"

ModalCloser::ModalCloser(std::function<void(QDialog*)> judge) : judge_(std::move(judge)) {
  timer_.setInterval(10);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start();
}

ModalCloser::~ModalCloser() { timer_.stop(); }

void ModalCloser::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  auto* dialog = qobject_cast<QDialog*>(modal);
  if (!dialog || !dialog->isVisible()) return;
  QString text;
  if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
    text = box->text();
  } else {
    // The trainer's own dialogs show their texts in labels.
    QStringList captions;
    for (const TCustomLabel* label : dialog->findChildren<TCustomLabel*>())
      captions << label->Caption();
    text = captions.join(QLatin1Char('|'));
  }
  seen_ << dialog->windowTitle() + QLatin1Char('|') + text;
  if (judge_) judge_(dialog);
  // Comes last, because the judge must see the dialog while it is still open.
  dialog->accept();
}
