#include "app/Startup.h"

#include "app/Application.h"
#include "random/RNDGenHooks.h"

TFiguronForms::TFiguronForms()
    : Form8(&Form1.LMDImageList1, &Form1), Form2(&Form1.LMDImageList1, &Form1) {
  Form1.Form8 = &Form8;
  Form1.Form2 = &Form2;
}

int RunFiguron() {
  rndgen::RNDGenStartup();
  TApplication& application = TApplication::Instance();
  application.Initialize();
  application.SetTitle(QStringLiteral("Фигурон"));
  int result = 0;
  {
    // The first form created is the main window: closing it ends the application.
    TFiguronForms forms;
    result = application.Run(&forms.Form1);
  }
  rndgen::RNDGenShutdown();
  return result;
}
