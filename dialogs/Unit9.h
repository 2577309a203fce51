#pragma once

#include "dialogs/DialogForm.h"
#include "objects/Component.h"

class QCloseEvent;
class QKeyEvent;
class QPaintEvent;
class QPushButton;
class QTimer;
class TImage;
class TLMD3DLabel;
class TLMDProgressFill;

// Number of splash timer ticks handled so far, over all of the run; 0 at program start and never
// reset by the program (tests set it back before each form they make).
extern int SplashTicks;

// The about box, which also serves as the start-up splash. Its timer starts when the form is
// made; shown as the splash, the fill advances at each tick and the form closes itself at the
// eleventh. Shown as the about box, the fill gives way to the "ОК" button. The form has no border
// icons and no closing keys: the splash, a frameless splash window, closes only by its timer and
// refuses the window system's close requests; the about box, in a dialog frame with its title,
// closes by its button. Closing hides the form; it is made once and reused.
class TForm9 : public TDialogForm, public TCustomForm {
  Q_OBJECT
  Q_INTERFACES(TCustomForm)

 public:
  // `parent` is the main window, over which the form is centred.
  explicit TForm9(QWidget* parent = nullptr);

  TImage* Image1;                      // the emblem, drawn without its lime background
  TLMD3DLabel* LMDSimpleLabel1;        // Фигурон
  TLMD3DLabel* LMDSimpleLabel2;        // the version
  TLMD3DLabel* LMDSimpleLabel3;        // what the program is for
  TLMD3DLabel* LMDSimpleLabel4;        // the rights notice
  TLMDProgressFill* LMDProgressFill1;  // the splash's progress
  QPushButton* LMDButton1;             // ОК, the about box's only way out
  QTimer* Timer1;                      // the splash timer, 500 ms

  // The form's published handlers.
 public Q_SLOTS:
  // Tick of Timer1: counts SplashTicks; past the tenth tick stops the timer and closes the form,
  // otherwise shows SplashTicks * 10 percent on the fill.
  void Timer1Timer();
  // Click of ОК: closes the form.
  void LMDButton1Click();

 public:
  // The splash at the main window's first activation: shows the form modally, centred, until its
  // timer closes it. When the timer has already run out before the splash could be shown, the
  // splash is over and nothing is shown (it could not be closed at all otherwise).
  void ShowSplash();
  // The about box of "О программе": hides the fill, shows ОК and shows the form modally,
  // centred, until ОК is pressed.
  void ShowAbout();

 protected:
  // No key closes the form: neither Escape nor Enter on the form itself. ОК takes Enter and
  // Space while it has the focus, as any button does.
  void keyPressEvent(QKeyEvent* event) override;
  // Refused while the splash's timer runs.
  void closeEvent(QCloseEvent* event) override;
  // Without a window frame (the splash, and the about box on Wayland), a raised edge of its own.
  void paintEvent(QPaintEvent* event) override;
};
