#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

QString OkCaption() { return QCoreApplication::translate("Buttons", "ОК"); }

void ShowErrorBox(QWidget* parent, const QString& caption, const QString& text) {
  // Windows line breaks ("\r\n") would leave a stray '\r' in Qt's plain-text label.
  QString plain = text;
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Also where whoever started the program reads it: a screen Qt cannot paint on (8 bits per
  // pixel) shows the box blank.
  std::fprintf(stderr, "%s: %s\n", qUtf8Printable(caption), qUtf8Printable(plain));
  std::fflush(stderr);
  QMessageBox box(QMessageBox::Critical, caption, plain, QMessageBox::NoButton, parent);
  box.setWindowModality(Qt::ApplicationModal);
  box.setObjectName(QString::fromLatin1(kErrorBoxObjectName));
  QPushButton* ok = box.addButton(OkCaption(), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}
