// The trainer's entry point. It reads no files; its command line has --help and --version only.
#include <QApplication>

#include "app/CommandLine.h"
#include "app/Scaling.h"
#include "app/Startup.h"
#include "platform/WindowSystem.h"

int main(int argc, char** argv) {
  // --help and --version answer without a display, before anything looks at the screen.
  AnswerInformationOptions(argc, argv);
  PrepareQtEnvironment();
  PreferX11WhenAvailable();
  UseWholePixelRatio(argc, argv);
  QApplication qt_application(argc, argv);
  if (!CheckRemainingArguments()) return 2;
  return RunFiguron();
}
