#include "platform/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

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
  // The Cyrillic "ОК" of the Russian desktop, not Qt's translated "OK".
  QPushButton* ok = box.addButton(QStringLiteral("ОК"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}
