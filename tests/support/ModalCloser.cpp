#include "support/ModalCloser.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

ModalCloser::ModalCloser() {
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
  if (auto* box = qobject_cast<QMessageBox*>(dialog)) text = box->text();
  seen_ << dialog->windowTitle() + QLatin1Char('|') + text;
  dialog->accept();
}
