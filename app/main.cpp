// The trainer's entry point: application start-up, the main window, the message loop.
#include <QApplication>

#include "app/Application.h"
#include "app/Unit1.h"

int main(int argc, char** argv) {
  QApplication qt_application(argc, argv);
  TApplication& application = TApplication::Instance();
  application.Initialize();
  application.SetTitle(QStringLiteral("Фигурон"));
  // The first form created is the main window: closing it ends the application.
  TForm1 form1;
  return application.Run(&form1);
}
