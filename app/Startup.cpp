#include "app/Startup.h"

#include "app/Application.h"
#include "app/Unit1.h"
#include "random/RNDGenHooks.h"

int RunFiguron() {
  rndgen::RNDGenStartup();
  TApplication& application = TApplication::Instance();
  application.Initialize();
  application.SetTitle(QStringLiteral("Фигурон"));
  int result = 0;
  {
    // The first form created is the main window: closing it ends the application.
    TForm1 form1;
    result = application.Run(&form1);
  }
  rndgen::RNDGenShutdown();
  return result;
}
