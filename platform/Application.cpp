#include "platform/Application.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "objects/Component.h"

TApplication& TApplication::Instance() {
  static TApplication application;
  return application;
}

void TApplication::Initialize() { terminated_ = false; }

void TApplication::SetTitle(const QString& title) {
  // Not Qt's application display name: on X11 Qt appends it to every window's title. Desktops
  // group the windows by the desktop file's name instead.
  title_ = title;
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.figuron"));
}

void TApplication::Terminate() {
  terminated_ = true;
  QCoreApplication::quit();
}

int TApplication::Run(QWidget* main_form) {
  if (terminated_) return 0;
  main_form->show();
  // Without a window manager nothing would activate the window, and its first activation starts
  // the program's work.
  main_form->activateWindow();
  // Closing the main form ends the loop, also while other windows stay open.
  QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, &QCoreApplication::quit);
  return QApplication::exec();
}

int TApplication::ShowModal(QDialog* dialog) {
  if (terminated_) return 0;
  return dialog->exec();
}

QObject* TApplication::Component() {
  // Made at first use and kept to the end of the process, like the application object itself.
  static QObject* const component = [] {
    auto* made = new QObject;
    made->setObjectName(QStringLiteral("Application"));
    return made;
  }();
  return component;
}

void TApplication::AddForm(QObject* form) { Classes::InsertComponent(Component(), form); }
