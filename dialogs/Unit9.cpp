#include "dialogs/Unit9.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "controls/Image.h"
#include "controls/LMD3DLabel.h"
#include "controls/LMDProgressFill.h"
#include "dialogs/CoreTexts.h"
#include "logic/Names.h"
#include "logic/Version.h"
#include "platform/Bevel.h"
#include "platform/BitmapResource.h"
#include "platform/Fonts.h"
#include "platform/SystemColors.h"
#include "platform/WindowSystem.h"

int SplashTicks = 0;

namespace {

// The big font ("Courier New" bold) at another character height.
QFont BigFontOf(int pixel_height) {
  QFont font = BigFont();
  font.setPixelSize(pixel_height);
  return font;
}

}  // namespace

TForm9::TForm9(QWidget* parent) : TDialogForm(parent, 472, 298) {
  // The splash first, without a frame: window managers keep a close box on a framed window
  // whatever the program asks for (openbox does).
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setObjectName(QStringLiteral("Form9"));
  setWindowTitle(tr("О программе"));
  setFont(SansFont(11));

  Image1 = new TImage(this);
  Image1->setGeometry(10, 10, 96, 96);
  Image1->SetPicture(LoadEmbeddedBitmap(QStringLiteral(":/resources/bitmap/EMBLEM.bmp")));
  Image1->SetTransparent(true);

  auto label = [this](const QRect& box, int pixel_height, const QString& caption) {
    auto* made = new TLMD3DLabel(this);
    made->setGeometry(box);
    made->setFont(BigFontOf(pixel_height));
    made->SetAlignment(Qt::AlignLeft | Qt::AlignTop);
    made->SetCaption(caption);
    return made;
  };
  LMDSimpleLabel1 = label({144, 22, 290, 41}, 32, Translated(figuron::kProgramName));
  LMDSimpleLabel1->SetStyle(T3DStyle::tdSunkenShadow);
  // Wide enough for a translation's longer word: "Version 1.02" takes 12 glyphs of 11.4 pixels
  // that the stand-in for Courier New draws; the Russian 11 take 125.4.
  LMDSimpleLabel2 =
      label({144, 72, 200, 24}, 19, tr("Версия %1").arg(QStringLiteral(FIGURON_VERSION)));
  LMDSimpleLabel3 = label({8, 114, 457, 105}, 19,
                          tr("Обучающая программа-тренажер для исследования свойств "
                             "логических операций на примере компьютерной графики"));
  LMDSimpleLabel3->SetAlignment(Qt::AlignCenter);
  LMDSimpleLabel3->SetWordWrap(true);
  LMDSimpleLabel4 =
      label({10, 272, 452, 19}, 15, tr("© 2026 Проект «Фигурон». Все права защищены."));

  LMDProgressFill1 = new TLMDProgressFill(this);
  LMDProgressFill1->setGeometry(19, 235, 433, 20);
  LMDProgressFill1->SetRange(0, 100);
  LMDProgressFill1->SetPosition(0);
  LMDProgressFill1->SetBarColor(ToQColor(clHighlight));

  // The only control that takes the focus, so first in the tab order; lies over the fill.
  LMDButton1 = new QPushButton(OkCaption(), this);
  LMDButton1->setGeometry(167, 229, 139, 33);
  LMDButton1->setFont(BigFont());
  LMDButton1->hide();
  connect(LMDButton1, &QPushButton::clicked, this, &TForm9::LMDButton1Click);

  Timer1 = new QTimer(this);
  Timer1->setInterval(500);
  connect(Timer1, &QTimer::timeout, this, &TForm9::Timer1Timer);
  Timer1->start();

  OwnComponent(Image1, "Image1");
  OwnComponent(LMDSimpleLabel1, "LMDSimpleLabel1");
  OwnComponent(LMDSimpleLabel2, "LMDSimpleLabel2");
  OwnComponent(LMDSimpleLabel3, "LMDSimpleLabel3");
  OwnComponent(LMDSimpleLabel4, "LMDSimpleLabel4");
  OwnComponent(LMDProgressFill1, "LMDProgressFill1");
  OwnComponent(LMDButton1, "LMDButton1");
  OwnComponent(Timer1, "Timer1");
}

void TForm9::Timer1Timer() {
  ++SplashTicks;
  if (SplashTicks > 10) {
    Timer1->stop();
    close();
    return;
  }
  LMDProgressFill1->SetPosition(SplashTicks * 10);
  LMDProgressFill1->repaint();
}

void TForm9::LMDButton1Click() { close(); }

void TForm9::ShowSplash() {
  if (!Timer1->isActive()) return;
  ShowModalCentred();
}

void TForm9::ShowAbout() {
  // A dialog frame with its title only: no system menu, no close box. The frame Qt draws itself
  // on Wayland always has a close box, so there the form goes without one and draws its edge.
  const Qt::WindowFlags about = OnWayland()
                                    ? Qt::Dialog | Qt::FramelessWindowHint
                                    : Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (windowFlags() != about) setWindowFlags(about);
  LMDProgressFill1->hide();
  LMDButton1->show();
  ShowModalCentred();
}

void TForm9::keyPressEvent(QKeyEvent* event) { event->ignore(); }

void TForm9::closeEvent(QCloseEvent* event) {
  // While the splash runs only its timer closes it; a window manager's or compositor's close
  // request (a close box it adds, Alt+F4) is refused.
  if (Timer1->isActive()) {
    event->ignore();
    return;
  }
  TDialogForm::closeEvent(event);
}

void TForm9::paintEvent(QPaintEvent* event) {
  TDialogForm::paintEvent(event);
  if (!(windowFlags() & Qt::FramelessWindowHint)) return;
  QPainter painter(this);
  DrawBevelRing(painter, rect(), ToQColor(clBtnHighlight), Qt::black);
  DrawBevelRing(painter, rect().adjusted(1, 1, -1, -1), ToQColor(clBtnFace), ToQColor(clBtnShadow));
}
