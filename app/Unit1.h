#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "controls/LMDImageList.h"
#include "logic/BoardSpeech.h"
#include "logic/OperationKind.h"
#include "logic/Series.h"
#include "logic/ShapeKind.h"
#include "logic/WorkArea.h"
#include "objects/Component.h"
#include "raster/Canvas.h"

class QAction;
class QMenu;
class QTimer;
class TFlickerFreePaintBox;
class TImage;
class TLabel;
class TLMDBackPanel;
class TLMDMMButton;
class TLMDProgress;
class TLMDSimpleLabel;
class TPanel;
class TShape;
class TSpeedButton;
class TForm2;
class TForm7;
class TForm8;
class TForm9;
class TScreenReaderAnnouncer;

// The trainer's main window: the operation and shape buttons, the working area, the right-hand
// panel with lamps, clock and the big buttons, the progress meter and the menu. Its handlers wire
// the controls to the GUI-free logic; the window's state lives here for the whole run.
class TForm1 : public QMainWindow, public TCustomForm {
  Q_OBJECT
  Q_INTERFACES(TCustomForm)

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Controls, named as on the window's design.
  TSpeedButton* SpeedButton1;  // ИЛИ
  TSpeedButton* SpeedButton2;  // И
  TSpeedButton* SpeedButton3;  // НЕ
  TSpeedButton* SpeedButton9;  // ИСКЛЮЧАЮЩЕЕ ИЛИ
  TPanel* Panel1;
  TPanel* Panel3;
  TSpeedButton* SpeedButton4;  // square
  TSpeedButton* SpeedButton5;  // circle
  TSpeedButton* SpeedButton6;  // triangle
  TSpeedButton* SpeedButton7;  // cross
  TSpeedButton* SpeedButton8;  // star
  TPanel* Panel2;
  TFlickerFreePaintBox* FlickerFreePaintBox1;
  TLMDProgress* LMDProgress1;
  TLMDBackPanel* LMDBackPanel1;
  TShape* Shape1;
  TImage* Image6;                    // green lamp
  TImage* Image3;                    // yellow lamp
  TImage* Image5;                    // red lamp
  TImage* Image4;                    // face behind the clock
  TLMDSimpleLabel* LMDSimpleLabel1;  // exercise clock
  TLabel* Label2;                    // "Время"
  TLMDMMButton* LMDMMButton1;        // Подсказка
  TLMDSimpleLabel* LMDSimpleLabel2;  // mode text
  TLMDBackPanel* LMDBackPanel3;
  TImage* Image1;              // target thumbnail
  TLMDMMButton* LMDMMButton4;  // Начать игру
  TLMDMMButton* LMDMMButton2;  // Очистить
  TLMDMMButton* LMDMMButton3;  // Готово

  QTimer* Timer1;  // exercise clock, 1 s
  QTimer* Timer2;  // outline watch, 500 ms
  QTimer* Timer3;  // session clock, 1 s
  TLMDImageList LMDImageList1;
  TMaskedImageList ImageList2{40, 40};

  // Menu items, named as on the design (the README's glossary says which is which).
  QMenu* N1;    // Настройка
  QAction* N9;  // "Учебный режим": on the design without a command, so it does nothing
  QAction* N4;
  QAction* N5;  // "Готово": likewise without a command; only the button judges the picture
  QAction* N10;
  QAction* mnuExit;
  QMenu* N3;  // Справка
  QAction* N11;
  QAction* N6;
  QAction* N8;

  // The window's state: the working area's picture, overlay, display, outline and keyboard point;
  // the exercise series with its tasks, their statuses, the counters, the target's signature and
  // the exercise seconds.
  figuron::TWorkArea WorkArea;
  figuron::TSeries Series;
  int SessionSeconds = 0;

  // The dialogs the window shows; made after it (they use its button faces).
  TForm7* Form7 = nullptr;
  TForm8* Form8 = nullptr;
  TForm2* Form2 = nullptr;
  TForm9* Form9 = nullptr;

  // What runs on the window's first activation; cleared once it has run.
  std::function<void()> OnFirstActivate;

  // Routines of the window's logic.
  // Repaints the box of the working area that a call of WorkArea changed.
  void RepaintArea(raster::Box box);
  // A stamp of the selected shape with the selected operation, centred at (x, y) of the area;
  // the selections are used up by it.
  void StampAt(int x, int y);
  void MakeShapeGlyphs();
  void LoadNextTarget();
  void StartExerciseClock();
  void StopExerciseClock();
  bool ExerciseRunning() const;
  // The kind of the first shape button down (skNone if none), the operation likewise.
  figuron::ShapeKind SelectedShape() const;
  figuron::OperationKind SelectedOperation() const;
  // The shape and the operation buttons, each at its kind less one (the square's and OR's first).
  std::array<TSpeedButton*, 5> ShapeButtons() const;
  std::array<TSpeedButton*, 4> OperationButtons() const;

  // What the window says to a screen reader (MainWindowSpeech.cpp): the working area's stamps and
  // the box's place, spoken through the announcer without moving the focus.
  figuron::TBoardSpeech BoardSpeech;
  TScreenReaderAnnouncer* Announcer = nullptr;
  QTimer* Timer4 = nullptr;  // where the box is, said once the arrows have paused 400 ms
  void Say(const std::string& text);
  void SayWhereTheBoxIs();
  void SayStamps();
  void SayClocks();
  // The arrows moved the box: its place is said when they pause.
  void BoxMovedByKeys();
  // Moves the keyboard's box to `at` and says where it is.
  void ReturnBoxTo(raster::Point at);
  // The direct keys: put the shape's or operation's button down and say what is selected.
  void ChooseShape(figuron::ShapeKind kind);
  void ChooseOperation(figuron::OperationKind kind);

  // Keyboard play and the pointer's leaving of the working area; not among the published handlers.
  void FlickerFreePaintBox1MouseLeave();
  void FlickerFreePaintBox1KeyDown(int key, Qt::KeyboardModifiers shift);
  void FlickerFreePaintBox1Enter();
  void FlickerFreePaintBox1Exit();

  // The window's event handlers: published, so stored texts (macro steps) can name them.
 public Q_SLOTS:
  void FormCreate();
  void FormActivate();
  void FlickerFreePaintBox1Paint(QObject* sender, raster::Canvas& canvas);
  void FlickerFreePaintBox1MouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void FlickerFreePaintBox1Click();
  void LMDMMButton1Click();
  void LMDMMButton2Click();
  void LMDMMButton3Click();
  void LMDMMButton4Click();
  QColor LMDProgress1GetColor(int nr, QColor proposed);
  void N42Click();
  void N4Click();
  void N6Click();
  void N8Click();
  void N10Click();
  void N11Click();
  void mnuExitClick();
  void Timer1Timer();
  void Timer2Timer();
  void Timer3Timer();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void CreateMenu();
  void CreateTimers();
  // The announcer, the box's place timer and the window's speech keys.
  void CreateSpeech();
  // Names the controls, timers and menu items as on the design; the window owns them all.
  void OwnComponents();
};

// The message of the victory after a series scored `score` points.
QString VictoryText(int score);

// The lamps' and the meter's screen-reader texts for the window's present state.
void AnnounceLamps(TForm1& form);
void AnnounceSeriesProgress(TForm1& form);
