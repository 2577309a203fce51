#include "app/Startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/Application.h"
#include "docs/component/DocsMessages.h"
#include "docs/component/MacroWidgets.h"
#include "platform/AppIcon.h"
#include "random/RNDGenHooks.h"

TFiguronForms::TFiguronForms()
    : Form7(&Form1.LMDImageList1, &Form1),
      Form8(&Form1.LMDImageList1, &Form1),
      Form2(&Form1.LMDImageList1, &Form1),
      Form9(&Form1) {
  Form1.Form7 = &Form7;
  Form1.Form8 = &Form8;
  Form1.Form2 = &Form2;
  Form1.Form9 = &Form9;
}

namespace {

// Qt's own texts (standard buttons, the context menus of text views) in Russian like the rest of
// the interface, whatever the user's locale.
void InstallRussianTranslations() {
  static QTranslator qt_texts;
  if (qt_texts.load(QStringLiteral("qtbase_ru"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qt_texts);
}

}  // namespace

int RunFiguron() {
  rndgen::RNDGenStartup();
  TApplication& application = TApplication::Instance();
  application.Initialize();
  application.SetTitle(QStringLiteral("Фигурон"));
  QApplication::setWindowIcon(ApplicationIcon());
  InstallRussianTranslations();
  // Errors while a stored page list is read or written are shown in a message box.
  InstallDocsMessageBox(application.Title());
  // Macro steps of the help pages reach the window system through here.
  InstallWidgetMacros();
  int result = 0;
  {
    // The first form created is the main window: closing it ends the application.
    TFiguronForms forms;
    result = application.Run(&forms.Form1);
  }
  rndgen::RNDGenShutdown();
  return result;
}
