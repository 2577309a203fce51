// The trainer's entry point: application start-up, the main window, the message loop.
#include <QApplication>

#include "app/Application.h"
#include "app/Unit1.h"
#include "random/RNDGenHooks.h"

int main(int argc, char** argv) {
  QApplication qt_application(argc, argv);
  // The random generator's unit start-up runs before any form exists, its shut-down after the loop.
  rndgen::RNDGenStartup();
  TApplication& application = TApplication::Instance();
  application.Initialize();
  application.SetTitle(QStringLiteral("Фигурон"));
  // The first form created is the main window: closing it ends the application.
  int result = 0;
  {
    TForm1 form1;
    result = application.Run(&form1);
  }
  rndgen::RNDGenShutdown();
  return result;
}
