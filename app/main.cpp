// The trainer's entry point. It takes no command line and reads no files.
#include <QApplication>

#include "app/Scaling.h"
#include "app/Startup.h"
#include "platform/WindowSystem.h"

int main(int argc, char** argv) {
  PreferX11WhenAvailable();
  UseWholePixelRatio(argc, argv);
  QApplication qt_application(argc, argv);
  return RunFiguron();
}
