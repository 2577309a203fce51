// Writes a screenshot of the trainer's main window for its AppStream entry:
//   make_screenshot OUTPUT.png
// The program's own forms are made as at start-up (on the offscreen platform, without the splash),
// an exercise is started and a pupil's first stamps are made, with the outline of the next shape
// under the pointer; then the window is drawn into the picture.

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <iostream>

#include "app/Startup.h"
#include "app/Unit1.h"
#include "controls/FFPBox.h"
#include "controls/SpeedButton.h"
#include "platform/AppIcon.h"
#include "platform/Application.h"
#include "platform/Cursor.h"
#include "platform/Screen.h"

namespace {

// Puts the pointer at (x, y) of the working area, as a mouse move there would.
void PointAt(TForm1& form, int x, int y) {
  SetCursorPosOverride(form.FlickerFreePaintBox1->mapToGlobal(QPoint(x, y)));
  form.FlickerFreePaintBox1MouseMove({}, x, y);
}

void Stamp(TForm1& form, TSpeedButton* shape, TSpeedButton* operation, int x, int y) {
  shape->SetDown(true);
  operation->SetDown(true);
  PointAt(form, x, y);
  form.FlickerFreePaintBox1Click();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " OUTPUT.png\n";
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt_application(argc, argv);
  // The display checks ask for a screen a pupil's computer has.
  SetScreenInfoOverride(ScreenInfo{24, 1024, 768});
  QApplication::setWindowIcon(ApplicationIcon());

  TFiguronForms forms;
  TForm1& form = forms.Form1;
  TApplication::Instance().SetTitle(form.windowTitle());  // the program's name
  form.OnFirstActivate = nullptr;  // no splash and no help page in the picture
  form.show();
  QApplication::processEvents();

  form.LMDMMButton4Click();                                     // "Начать игру"
  Stamp(form, form.SpeedButton4, form.SpeedButton1, 250, 217);  // a square, OR
  Stamp(form, form.SpeedButton5, form.SpeedButton9, 250, 217);  // a circle, XOR
  form.SpeedButton6->SetDown(true);                             // a triangle under the pointer
  PointAt(form, 370, 120);
  QApplication::processEvents();

  const QImage picture = form.grab().toImage();
  if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::cerr << argv[0] << ": cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
