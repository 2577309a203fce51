#include "app/Startup.h"

#include <QApplication>

#include "app/Accessibility.h"
#include "app/WorkAreaLoan.h"
#include "dialogs/CoreTexts.h"
#include "docs/component/DocsMessages.h"
#include "docs/component/MacroWidgets.h"
#include "logic/Names.h"
#include "objects/Exceptions.h"
#include "platform/AppIcon.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/RNDGenHooks.h"
#include "platform/Translations.h"
#include "platform/WidgetStyle.h"

TFiguronForms::TFiguronForms()
    : Form7(&Form1.LMDImageList1, &Form1),
      Form8(&Form1.LMDImageList1, &Form1),
      Form2(&Form1.LMDImageList1, &Form1),
      Form9(&Form1) {
  Form1.Form7 = &Form7;
  Form1.Form8 = &Form8;
  Form1.Form2 = &Form2;
  Form1.Form9 = &Form9;
  // A demonstration of a help page plays on the main window's working area and gives it back.
  Form7.DemonstrationBorrow = [this] { return LendWorkArea(Form1); };
  // The application owns the forms in the order they were made; their accessible interfaces
  // are made again now that the forms are whole.
  for (QWidget* form : std::initializer_list<QWidget*>{&Form1, &Form7, &Form8, &Form2, &Form9}) {
    TApplication::Instance().AddForm(form);
    RenewAccessibleInterfaces(form);
  }
}

void PrepareQtEnvironment() {
  if (qEnvironmentVariableIsEmpty("QT_IM_MODULE")) qputenv("QT_IM_MODULE", "none");
}

std::unique_ptr<TFiguronForms> CreateForms(const QString& caption) {
  try {
    return std::make_unique<TFiguronForms>();
  } catch (const Exception& e) {
    ShowErrorBox(nullptr, caption, e.Message());
    return nullptr;
  }
}

int RunFiguron(const QString& language) {
  rndgen::RNDGenStartup();
  TApplication& application = TApplication::Instance();
  application.Initialize();
  InstallWidgetStyle();
  InstallTranslations(language);
  TranslateCoreTexts();
  application.SetTitle(Translated(figuron::kProgramName));
  QApplication::setWindowIcon(ApplicationIcon());
  // Errors while a stored page list is read or written are shown in a message box.
  InstallDocsMessageBox(application.Title());
  // Macro steps of the help pages reach the window system through here.
  InstallWidgetMacros();
  int result = 1;
  // The first form created is the main window: closing it ends the application.
  if (std::unique_ptr<TFiguronForms> forms = CreateForms(application.Title()))
    result = application.Run(&forms->Form1);
  rndgen::RNDGenShutdown();
  return result;
}
