// The trainer's entry point. It takes no command line and reads no files.
#include <QApplication>

#include "app/Scaling.h"
#include "app/Startup.h"

int main(int argc, char** argv) {
  UseWholePixelRatio(argc, argv);
  QApplication qt_application(argc, argv);
  return RunFiguron();
}
