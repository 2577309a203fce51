// The trainer's entry point. It reads no files; its command line has --help, --version and
// --language only.
#include <QApplication>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/Scaling.h"
#include "app/Startup.h"
#include "platform/DisplayWait.h"
#include "platform/Languages.h"
#include "platform/Translations.h"
#include "platform/WindowSystem.h"

int main(int argc, char** argv) {
  // --help and --version answer without a display, before anything looks at the screen, and an
  // unknown argument or language is told before any wait for the display.
  AnswerInformationOptions(argc, argv);
  PrepareQtEnvironment();
  if (!CheckArgumentsBeforeDisplay(argc, argv)) return 2;
  PreferX11WhenAvailable();
  // A display server started together with the program may not take connections yet.
  DisplayWait display(DisplaysToTry(DisplayEnvironment::Read(argc, argv)));
  if (!display.Wait(kDisplayPatience)) {
    // A core application, which needs no display, speaks the trainer's language.
    QCoreApplication core(argc, argv);
    InstallTranslations(
        LanguageToSpeak(QCoreApplication::arguments(), LanguageEnvironment::Read()));
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                 qUtf8Printable(NoDisplayMessage(display.Candidates())));
    return 1;
  }
  UseWholePixelRatio(argc, argv);
  QApplication qt_application(argc, argv);
  display.Release();
  if (!CheckRemainingArguments()) return 2;
  return RunFiguron(LanguageToSpeak(QCoreApplication::arguments(), LanguageEnvironment::Read()));
}
