/*
 * Builds the trainer's fixed-size main window and runs its play, from choosing a shape and an
 * operation through stamping to checking a series of tasks. Mouse and keyboard input both end in
 * StampAt, which lets WorkArea change the picture and repaints the box WorkArea returns. Series
 * holds the task, its clock and its statuses, which the progress bar's colours, the hint page and
 * the check all read. The construction steps depend on their order, and the dialog pointers are
 * filled in after the constructor, so work that needs the dialogs waits for the first activation.
 */
#include "app/Unit1.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include "app/Accessibility.h"
#include "controls/FFPBox.h"
#include "controls/Image.h"
#include "controls/LMDBackPanel.h"
#include "controls/LMDMMButton.h"
#include "controls/LMDProgress.h"
#include "controls/Label.h"
#include "controls/Panel.h"
#include "controls/Shape.h"
#include "controls/SpeedButton.h"
#include "dialogs/CoreTexts.h"
#include "dialogs/Unit2.h"
#include "dialogs/Unit7.h"
#include "dialogs/Unit8.h"
#include "dialogs/Unit9.h"
#include "logic/ButtonFace.h"
#include "logic/Colors.h"
#include "logic/Display.h"
#include "logic/Names.h"
#include "logic/Pictograms.h"
#include "logic/Score.h"
#include "logic/SeriesSpeech.h"
#include "logic/Shapes.h"
#include "logic/Signature.h"
#include "logic/SpokenHint.h"
#include "logic/SpokenPlace.h"
#include "logic/SpokenTexts.h"
#include "logic/TargetTable.h"
#include "logic/Targets.h"
#include "platform/Application.h"
#include "platform/Cursor.h"
#include "platform/DrawnFrame.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/Modality.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/Sound.h"
#include "platform/SystemColors.h"
#include "raster/BmpFile.h"
#include "raster/Canvas.h"

using figuron::kBlack;

namespace {

// Child positions in CreateControls are absolute pixels inside this area. The right-hand panel
// ends at 628 + 160 = 788 across and 3 + 544 = 547 down, so a width below 788 or a height below
// 547 would cut controls off.
constexpr int kClientWidth = 792;
constexpr int kClientHeight = 554;

// The display checks' message boxes, translated where they are shown.
const char* const kScreenCaption = QT_TRANSLATE_NOOP("TForm1", "Неприемлемый режим экрана");
const char* const kColourDepthText = QT_TRANSLATE_NOOP(
    "TForm1",
    "Эта программа использует 16-разрядный цвет (High color).\r\nНажмите ОК, чтобы завершить "
    "работу, измените параметры экрана и запустите программу заново.");
const char* const kResolutionText = QT_TRANSLATE_NOOP(
    "TForm1",
    "Эта программа использует разрешение экрана 800х600.\r\nНажмите ОК, чтобы завершить работу, "
    "измените параметры экрана и запустите программу заново.");

const figuron::FaceColors kSystemFaceColours{clBtnFace, clBtnShadow};

// Pass false for offer_demonstration where a demonstration would disturb the working area, as
// N6Click does during a series.
void ShowHelpPage(TForm7& help, const figuron::HelpPage& page, bool offer_demonstration = true) {
  help.ShowPage(Translated(page.caption), page.index, offer_demonstration);
}

// The kind of the first button down, in the buttons' order; `none` when all are up.
template <class Kind, std::size_t N>
Kind FirstDown(const std::array<TSpeedButton*, N>& buttons, const std::array<Kind, N>& kinds,
               Kind none) {
  // Button i stands for kinds[i], so both arrays must keep the same order; the shared N enforces
  // equal length but not order. With just the third operation button down, the loop stops at i = 2
  // and returns kinds[2].
  for (std::size_t i = 0; i < N; ++i)
    if (buttons[i]->Down()) return kinds[i];
  return none;
}

// Makes a child control at a position relative to its parent, which owns and deletes it. Siblings
// stack in the order they are made, so where two overlap the later call lies on top.
template <class T>
T* Place(QWidget* parent, int left, int top, int width, int height) {
  auto* control = new T(parent);
  control->setGeometry(left, top, width, height);
  return control;
}

}  // namespace

// The order matters. OwnComponents dereferences the controls, menu items and timers, so it follows
// the steps that make them, and FormCreate needs the menu for the window's height and Timer1 for
// the clock. Form2, Form7, Form8 and Form9 are set by TFiguronForms after this constructor has
// returned, so no step here may use them directly.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(Translated(figuron::kProgramName));
  setFont(SansFont(11));
  CreateControls();
  CreateMenu();
  CreateTimers();
  CreateSpeech();
  OwnComponents();
  FormCreate();
}

void TForm1::OwnComponents() {
  setObjectName(QStringLiteral("Form1"));
  // Each name is the member's own, so a stored text names the control the code calls so.
#define FIGURON_COMPONENT(member) std::pair<QObject*, const char*>(member, #member)
  // A member gets its object name from this list, so a new control, menu item or timer must be
  // added here as well. The macro turns the member's identifier into the string, which means
  // renaming a member also renames its component.
  const std::pair<QObject*, const char*> components[] = {
      FIGURON_COMPONENT(SpeedButton1),
      FIGURON_COMPONENT(SpeedButton2),
      FIGURON_COMPONENT(SpeedButton3),
      FIGURON_COMPONENT(SpeedButton9),
      FIGURON_COMPONENT(Panel1),
      FIGURON_COMPONENT(Panel3),
      FIGURON_COMPONENT(SpeedButton4),
      FIGURON_COMPONENT(SpeedButton5),
      FIGURON_COMPONENT(SpeedButton6),
      FIGURON_COMPONENT(SpeedButton7),
      FIGURON_COMPONENT(SpeedButton8),
      FIGURON_COMPONENT(Panel2),
      FIGURON_COMPONENT(FlickerFreePaintBox1),
      FIGURON_COMPONENT(LMDProgress1),
      FIGURON_COMPONENT(LMDBackPanel1),
      FIGURON_COMPONENT(Shape1),
      FIGURON_COMPONENT(Image6),
      FIGURON_COMPONENT(Image3),
      FIGURON_COMPONENT(Image5),
      FIGURON_COMPONENT(Image4),
      FIGURON_COMPONENT(LMDSimpleLabel1),
      FIGURON_COMPONENT(Label2),
      FIGURON_COMPONENT(LMDMMButton1),
      FIGURON_COMPONENT(LMDSimpleLabel2),
      FIGURON_COMPONENT(LMDBackPanel3),
      FIGURON_COMPONENT(Image1),
      FIGURON_COMPONENT(LMDMMButton4),
      FIGURON_COMPONENT(LMDMMButton2),
      FIGURON_COMPONENT(LMDMMButton3),
      FIGURON_COMPONENT(Timer1),
      FIGURON_COMPONENT(Timer2),
      FIGURON_COMPONENT(Timer3),
      FIGURON_COMPONENT(N1),
      FIGURON_COMPONENT(N9),
      FIGURON_COMPONENT(N4),
      FIGURON_COMPONENT(N5),
      FIGURON_COMPONENT(N10),
      FIGURON_COMPONENT(mnuExit),
      FIGURON_COMPONENT(N3),
      FIGURON_COMPONENT(N11),
      FIGURON_COMPONENT(N6),
      FIGURON_COMPONENT(N8),
  };
#undef FIGURON_COMPONENT
  // Every pointer is dereferenced here, so an entry whose member has not been created yet would
  // crash the start-up.
  for (const auto& [component, name] : components) {
    component->setObjectName(QLatin1String(name));
    Classes::InsertComponent(this, component);
  }
}

// The working area loses the focus while the window's children go; by then no handler of the
// window may run.
TForm1::~TForm1() { FlickerFreePaintBox1->disconnect(); }

void TForm1::CreateControls() {
  auto* client = new QWidget(this);
  client->setFixedSize(kClientWidth, kClientHeight);
  client->setAutoFillBackground(true);
  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, ToQColor(clBtnFace));
  client->setPalette(palette);
  setCentralWidget(client);

  const QFont big = BigFont();
  // The operations share group 2 and the shapes group 1, so a choice in one group leaves the other
  // alone. Having no button down is a normal state: StampAt raises them all after a stamp, and
  // SelectedOperation then returns okNone.
  const auto operation_button = [&](int left, int width, figuron::OperationKind kind) {
    auto* button = Place<TSpeedButton>(client, left, 3, width, 30);
    button->setFont(big);
    button->SetCaption(Translated(figuron::OperationName(kind)));
    button->SetGroupIndex(2);
    button->SetAllowAllUp(true);
    button->SetGlyph(figuron::MakeOperationPictogram(kind));
    return button;
  };
  // Neighbours stand 12 pixels apart: 103 + 92 + 12 = 207, 207 + 72 + 12 = 291 and 291 + 82 + 12 =
  // 385. Widening one button means moving those to its right.
  SpeedButton1 = operation_button(103, 92, figuron::okOr);
  SpeedButton2 = operation_button(207, 72, figuron::okAnd);
  SpeedButton3 = operation_button(291, 82, figuron::okNot);
  SpeedButton9 = operation_button(385, 222, figuron::okXor);

  Panel1 = Place<TPanel>(client, 3, 40, 617, 460);
  Panel1->setFont(big);
  Panel3 = Place<TPanel>(Panel1, 10, 10, 81, 361);
  TSpeedButton** shape_buttons[] = {&SpeedButton4, &SpeedButton5, &SpeedButton6, &SpeedButton7,
                                    &SpeedButton8};
  // The array holds the addresses of the members, so the loop can fill them in. Its order is that
  // of ShapeButtons(), which pairs the buttons with kShapeKinds. The last button starts at 10 + 70
  // * 4 = 290 and ends at 351, which leaves 10 pixels of the 361-pixel panel below it.
  for (int i = 0; i < 5; ++i) {
    auto* button = Place<TSpeedButton>(Panel3, 10, 10 + 70 * i, 61, 61);
    button->SetGroupIndex(1);
    button->SetAllowAllUp(true);
    *shape_buttons[i] = button;
  }
  Panel2 = Place<TPanel>(Panel1, 100, 10, 507, 440);
  // The area leaves 3 pixels of Panel2 free on each side (3 + 501 + 3 = 507 and 3 + 434 + 3 =
  // 440), which is the room the focus frame is drawn in.
  FlickerFreePaintBox1 = Place<TFlickerFreePaintBox>(Panel2, 3, 3, 501, 434);
  // The design's light green; creation sets the working surface's own colour.
  FlickerFreePaintBox1->SetColor(raster::Rgb(128, 255, 128));

  // During a series the value stays at 5, so the bar is full and the segments differ by the
  // colours from LMDProgress1GetColor. N42Click sets it to 0 for free mode.
  LMDProgress1 = Place<TLMDProgress>(client, 4, 507, 615, 40);
  LMDProgress1->SetSegments(5);
  LMDProgress1->SetMaximum(5);
  LMDProgress1->SetValue(5);
  LMDProgress1->SetStep(1);
  LMDProgress1->SetBarColor(ToQColor(clActiveCaption));
  LMDProgress1->setFont(SansFont(48));

  LMDBackPanel1 = Place<TLMDBackPanel>(client, 628, 3, 160, 544);
  // Shape1 fills the whole panel and is made first, so it forms the background; a control made
  // before it would be hidden behind it.
  Shape1 = Place<TShape>(LMDBackPanel1, 0, 0, 160, 544);
  Shape1->SetCornerEllipse(QSize(40, 40));
  Shape1->SetPenColor(kBlack);
  Shape1->SetBrushColor(clAppWorkSpace);
  const auto lamp = [&](int left) {
    auto* image = Place<TImage>(LMDBackPanel1, left, 10, 40, 40);
    image->SetTransparent(true);
    image->SetShowHint(true);
    return image;
  };
  Image6 = lamp(10);
  Image3 = lamp(61);
  Image5 = lamp(111);
  Image4 = Place<TImage>(LMDBackPanel1, 11, 60, 140, 40);
  Image4->SetTransparent(true);
  // Made after Image4 so that the time lies on top of that plate. Both are centred on the same
  // point: 11 + 140 / 2 = 41 + 80 / 2 = 81 across and 60 + 40 / 2 = 70 + 20 / 2 = 80 down.
  LMDSimpleLabel1 = Place<TLMDSimpleLabel>(LMDBackPanel1, 41, 70, 80, 20);
  LMDSimpleLabel1->setFont(big);
  LMDSimpleLabel1->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
  LMDSimpleLabel1->SetCaption(QStringLiteral("00:00"));
  Label2 = Place<TLabel>(LMDBackPanel1, 40, 100, 81, 20);
  Label2->setFont(big);
  Label2->SetTransparent(true);
  Label2->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label2->SetCaption(tr("Время"));

  const auto big_button = [&](QWidget* parent, int left, int top, figuron::TText caption) {
    auto* button = Place<TLMDMMButton>(parent, left, top, 150, 40);
    button->setFont(big);
    button->SetCaption(Translated(caption));
    button->SetColor(ToQColor(clAppWorkSpace));
    return button;
  };
  LMDMMButton1 = big_button(LMDBackPanel1, 5, 135, figuron::kHintCaption);
  // This enabled state is what ExerciseRunning() reads, so the window starts out in free mode.
  LMDMMButton1->setEnabled(false);
  LMDSimpleLabel2 = Place<TLMDSimpleLabel>(LMDBackPanel1, 2, 190, 155, 81);
  LMDSimpleLabel2->setFont(big);
  LMDSimpleLabel2->SetWordWrap(true);
  LMDSimpleLabel2->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
  LMDSimpleLabel2->SetCaption(Translated(figuron::kFreeModeText));
  LMDBackPanel3 = Place<TLMDBackPanel>(LMDBackPanel1, 2, 280, 155, 250);
  LMDBackPanel3->SetTransparent(true);
  LMDBackPanel3->SetColor(ToQColor(clAppWorkSpace));
  Image1 = Place<TImage>(LMDBackPanel3, 2, 11, 150, 130);
  Image1->SetCenter(true);
  Image1->SetTransparent(true);
  Image1->SetProportional(true);
  // Shares its top-left corner with Image1, over which it lies. The two take turns: this button
  // shows in free mode, and the target's thumbnail takes the place while a series runs.
  LMDMMButton4 = big_button(LMDBackPanel3, 2, 11, figuron::kStartCaption);
  LMDMMButton2 = big_button(LMDBackPanel3, 2, 151, figuron::kClearCaption);
  LMDMMButton3 = big_button(LMDBackPanel3, 2, 201, figuron::kReadyCaption);

  connect(FlickerFreePaintBox1, &TFlickerFreePaintBox::MouseMove, this,
          &TForm1::FlickerFreePaintBox1MouseMove);
  connect(FlickerFreePaintBox1, &TFlickerFreePaintBox::Click, this,
          &TForm1::FlickerFreePaintBox1Click);
  connect(FlickerFreePaintBox1, &TFlickerFreePaintBox::KeyDown, this,
          &TForm1::FlickerFreePaintBox1KeyDown);
  connect(FlickerFreePaintBox1, &TFlickerFreePaintBox::Enter, this,
          &TForm1::FlickerFreePaintBox1Enter);
  connect(FlickerFreePaintBox1, &TFlickerFreePaintBox::Exit, this,
          &TForm1::FlickerFreePaintBox1Exit);
  // The working area's focus frame goes on its panel, one pixel clear of the area.
  connect(FlickerFreePaintBox1, &TFlickerFreePaintBox::FocusCueChanged, Panel2, [this](bool shown) {
    // The area covers x 3..503 and y 3..436 of the panel. Two pixels more on each side give 1..505
    // and 1..438, still inside the 507 x 440 panel.
    Panel2->SetFocusFrame(shown ? FlickerFreePaintBox1->geometry().adjusted(-2, -2, 2, 2)
                                : QRect());
  });
  connect(FlickerFreePaintBox1, &TFlickerFreePaintBox::MouseLeave, this,
          &TForm1::FlickerFreePaintBox1MouseLeave);
  // The display covers the whole area: the paint puts the surface colour only where it is black.
  FlickerFreePaintBox1->SetOwnerCoversBox(true);
  FlickerFreePaintBox1->SetOnPaint([this](QObject* sender, raster::Canvas& canvas) {
    FlickerFreePaintBox1Paint(sender, canvas);
  });
  connect(LMDMMButton1, &TLMDMMButton::Click, this, &TForm1::LMDMMButton1Click);
  connect(LMDMMButton2, &TLMDMMButton::Click, this, &TForm1::LMDMMButton2Click);
  connect(LMDMMButton3, &TLMDMMButton::Click, this, &TForm1::LMDMMButton3Click);
  connect(LMDMMButton4, &TLMDMMButton::Click, this, &TForm1::LMDMMButton4Click);
  LMDProgress1->SetOnGetColor(
      [this](int nr, QColor proposed) { return LMDProgress1GetColor(nr, proposed); });

  // Keyboard play: Tab goes through the operations, the shapes, the working area and the
  // right-hand buttons top to bottom; a mouse press gives none of them the focus.
  QWidget* const tab_order[] = {SpeedButton1, SpeedButton2,         SpeedButton3, SpeedButton9,
                                SpeedButton4, SpeedButton5,         SpeedButton6, SpeedButton7,
                                SpeedButton8, FlickerFreePaintBox1, LMDMMButton1, LMDMMButton4,
                                LMDMMButton2, LMDMMButton3};
  for (QWidget* control : tab_order) control->setFocusPolicy(Qt::TabFocus);
  // Each call links one neighbouring pair, so 14 controls need 13 calls, made in order to form a
  // single chain. Tab passes over hidden or disabled controls, so LMDMMButton4 and LMDMMButton3,
  // which replace each other, can both stay in it.
  for (std::size_t i = 0; i + 1 < std::size(tab_order); ++i)
    setTabOrder(tab_order[i], tab_order[i + 1]);
}

void TForm1::CreateMenu() {
  N1 = menuBar()->addMenu(tr("Настройка"));
  N9 = N1->addAction(tr("Учебный режим"));
  N4 = N1->addAction(Translated(figuron::kClearCaption));
  N5 = N1->addAction(Translated(figuron::kReadyCaption));
  N1->addSeparator();
  N10 = N1->addAction(Translated(figuron::kSoundOnCaption));
  // The check mark is also the sound setting itself: LMDMMButton3Click reads it before it plays a
  // sound.
  N10->setCheckable(true);
  N10->setChecked(true);
  mnuExit = N1->addAction(tr("Выход"));
  N3 = menuBar()->addMenu(tr("Справка", "the menu"));
  N11 = N3->addAction(Translated(figuron::kMethodsHelp.caption));
  N6 = N3->addAction(tr("Справка", "the menu item"));
  N6->setShortcut(QKeySequence(Qt::Key_F1));
  N6->setShortcutContext(Qt::WindowShortcut);
  N3->addSeparator();
  N8 = N3->addAction(tr("О программе"));

  // A menu command reaches the window only when no modal dialog blocks it, as for the pointer;
  // a screen reader can trigger an item at any time. A refused item keeps its check mark.
  const auto command = [this](QAction* item, void (TForm1::*handler)()) {
    connect(item, &QAction::triggered, this, [this, item, handler] {
      if (!BlockedByModalDialog(this)) {
        (this->*handler)();
      } else if (item->isCheckable()) {
        // Qt toggles a checkable item before it emits triggered, so refusing the command means
        // toggling it back. setChecked does not emit triggered, so this cannot call the handler
        // again.
        item->setChecked(!item->isChecked());
      }
    });
  };
  // Goes to the button's handler rather than N4Click, so that clearing from the menu is spoken
  // too.
  command(N4, &TForm1::LMDMMButton2Click);
  command(N6, &TForm1::N6Click);
  command(N8, &TForm1::N8Click);
  command(N11, &TForm1::N11Click);
  command(N10, &TForm1::N10Click);
  command(mnuExit, &TForm1::mnuExitClick);
}

// Timer1 is the exercise clock and is left stopped for StartExerciseClock. Timer2 watches for a
// pointer that has left the working area, and Timer3 counts the session from here on.
void TForm1::CreateTimers() {
  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);
  Timer2 = new QTimer(this);
  Timer2->setInterval(500);
  Timer3 = new QTimer(this);
  Timer3->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
  connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
  connect(Timer3, &QTimer::timeout, this, &TForm1::Timer3Timer);
  Timer2->start();
  Timer3->start();
}

void TForm1::FormCreate() {
  // Fixed size, the client area exactly 792 x 554 below the menu, centred on the desktop.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  DrawFrameOnWayland(this);
  adjustSize();
  setFixedSize(sizeHint());
  if (QScreen* screen = this->screen())
    move(screen->availableGeometry().center() - rect().center());

  const ScreenInfo display = CurrentScreenInfo();
  // The two checks are separate tests with inclusive limits: 16 bits per pixel and exactly 800 x
  // 600 pass, while 15 bits or a height of 599 fail.
  if (display.bitsPerPixel < 16) {
    ShowErrorBox(this, tr(kScreenCaption), tr(kColourDepthText));
    TApplication::Instance().Terminate();
  }
  if (display.width < 800 || display.height < 600) {
    ShowErrorBox(this, tr(kScreenCaption), tr(kResolutionText));
    TApplication::Instance().Terminate();
  }

  // The dialogs are built with a pointer to this same image list, so the faces must be in it
  // before TFiguronForms goes on to make them. The returned index tells the buttons where their
  // faces begin.
  const int faces = AddDrawnButtonFaces(LMDImageList1, 150);
  for (TLMDMMButton* button : {LMDMMButton1, LMDMMButton2, LMDMMButton3, LMDMMButton4})
    button->UseFaces(&LMDImageList1, faces);

  const raster::Pixel lamp_colours[] = {raster::Rgb(0, 128, 0),   raster::Rgb(0, 255, 0),
                                        raster::Rgb(128, 128, 0), raster::Rgb(255, 255, 0),
                                        raster::Rgb(128, 0, 0),   raster::Rgb(255, 0, 0)};
  // The pictures go in as dark and bright pairs of green, yellow and red, and are fetched by the
  // li constants as list positions. Reordering the colours without those constants would light the
  // wrong lamp.
  for (raster::Pixel colour : lamp_colours)
    ImageList2.Add(figuron::MakeButtonFace(40, 40, true, colour, kSystemFaceColours),
                   figuron::kWhite);

  Image4->SetPicture(
      figuron::MakeButtonFace(140, 40, false, raster::Rgb(255, 251, 240), kSystemFaceColours));
  Image6->SetPicture(ImageList2.Image(figuron::liGreenOff));
  Image3->SetPicture(ImageList2.Image(figuron::liYellowOff));
  Image5->SetPicture(ImageList2.Image(figuron::liRedOff));

  // Pure blue is the thumbnail's bottom-left colour, so it shows nothing until a target is put in.
  Image1->SetPicture(raster::Bitmap(150, 130, figuron::kShapeBlue));

  MakeShapeGlyphs();
  FlickerFreePaintBox1->SetColor(figuron::kSurface);
  StartExerciseClock();

  // Starts with the same operation chosen that N4Click restores after every clearing.
  SpeedButton1->SetDown(true);
  NameControlsForScreenReaders(*this);
  AnnounceLamps(*this);
  AnnounceSeriesProgress(*this);
  // Deferred because Form7 and Form9 are still unset while the window is being built. As it is
  // assigned last, an activation during one of the display messages above finds no callback and
  // does nothing.
  OnFirstActivate = [this] {
    if (Form9) Form9->ShowSplash();
    N42Click();
  };
}

// Draws each glyph from the same pairing of buttons and kShapeKinds that SelectedShape() uses, so
// the shape on a button is the one it stamps.
void TForm1::MakeShapeGlyphs() {
  const auto buttons = ShapeButtons();
  for (std::size_t i = 0; i < buttons.size(); ++i)
    buttons[i]->SetGlyph(figuron::MakeShapeGlyph(figuron::kShapeKinds[i]));
}

bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QMainWindow::event(event);
}

void TForm1::FormActivate() {
  if (!OnFirstActivate) return;
  // Detached before it runs: the dialogs it opens activate the window again when they close.
  auto first = std::move(OnFirstActivate);
  // Moving from the callback does not guarantee that it is left empty. The test at the top relies
  // on this assignment to keep the start-up from running twice.
  OnFirstActivate = nullptr;
  first();
}

// The Exit command calls close() and so arrives here as well, which gives both ways out the same
// ending.
void TForm1::closeEvent(QCloseEvent* event) {
  event->accept();
  TApplication::Instance().Terminate();
}

void TForm1::mnuExitClick() { close(); }

std::array<TSpeedButton*, 5> TForm1::ShapeButtons() const {
  return {SpeedButton4, SpeedButton5, SpeedButton6, SpeedButton7, SpeedButton8};
}

// The order must match kOperationKinds; note that SpeedButton9 comes fourth, for Xor.
std::array<TSpeedButton*, 4> TForm1::OperationButtons() const {
  return {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton9};
}

figuron::ShapeKind TForm1::SelectedShape() const {
  return FirstDown(ShapeButtons(), figuron::kShapeKinds, figuron::skNone);
}

figuron::OperationKind TForm1::SelectedOperation() const {
  return FirstDown(OperationButtons(), figuron::kOperationKinds, figuron::okNone);
}

// The hint button's enabled state doubles as the form's flag for a running series.
// LMDMMButton4Click enables it and a victory disables it, so enabling it for another reason would
// also change how WorkArea draws and what help offers. Qt reports a widget as disabled while its
// parent is, so disabling the panel would read as free mode.
bool TForm1::ExerciseRunning() const { return LMDMMButton1->isEnabled(); }

// Clips the box to the working area and skips an empty one, so callers can pass on whatever
// WorkArea returned. Right and bottom are exclusive: a box from (490, 420) to (520, 450) is cut to
// (501, 434) in the 501 x 434 area and updates 11 x 14 pixels.
void TForm1::RepaintArea(raster::Box box) {
  box =
      raster::Intersect(box, {0, 0, FlickerFreePaintBox1->width(), FlickerFreePaintBox1->height()});
  if (!box.IsEmpty())
    FlickerFreePaintBox1->update(box.left, box.top, box.right - box.left, box.bottom - box.top);
}

// Draws from WorkArea's display and keeps no picture of its own. A handler therefore changes
// WorkArea first and then hands the returned box to RepaintArea; without that second step the
// change would not be requested on screen.
void TForm1::FlickerFreePaintBox1Paint(QObject*, raster::Canvas& canvas) {
  figuron::PaintDisplayOnSurface(canvas, WorkArea.Display(), FlickerFreePaintBox1->PaintBox(),
                                 FlickerFreePaintBox1->Color());
}

void TForm1::FlickerFreePaintBox1MouseMove(Qt::KeyboardModifiers, int x, int y) {
  RepaintArea(WorkArea.ShowOutlineAt(x, y, SelectedShape(), ExerciseRunning()));
}

void TForm1::FlickerFreePaintBox1Click() {
  // ClickAt may hold no position; the current cursor position, converted to the area's
  // coordinates, then stands in for it.
  const auto click = FlickerFreePaintBox1->ClickAt();
  // Where the window system said the button went up: asking it again (on X11 a round trip, a
  // third of a stamp's time) could only tell where the pointer has gone since.
  const QPoint at = click ? click->pos : FlickerFreePaintBox1->mapFromGlobal(CursorScreenPos());
  StampAt(at.x(), at.y());
}

// The common path of mouse and keyboard stamps. Shape and operation are read before the buttons
// are raised, because both the stamp and its spoken text need them. A refused stamp is still
// spoken, but it keeps the selection and repaints nothing; after a successful one the pupil has to
// choose both again.
void TForm1::StampAt(int x, int y) {
  const figuron::ShapeKind shape = SelectedShape();
  const figuron::OperationKind operation = SelectedOperation();
  const figuron::StampResult stamp = WorkArea.StampAt(x, y, shape, operation, ExerciseRunning());
  Say(BoardSpeech.Stamped(shape, operation, {x, y}, stamp));
  if (!stamp.stamped) return;
  for (TSpeedButton* button : OperationButtons()) button->SetDown(false);
  for (TSpeedButton* button : ShapeButtons()) button->SetDown(false);
  RepaintArea(stamp.repaint);
}

// Keyboard play in the working area: the arrows move the stamp box by a pixel (ten with Shift)
// within the area, and its outline shows where it is; Space or Enter stamps there, as a click at
// that point does. Home takes the box back to the last stamp's point, Ctrl+Home to the first's.
void TForm1::FlickerFreePaintBox1KeyDown(int key, Qt::KeyboardModifiers shift) {
  if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
    StampAt(WorkArea.KeyboardPoint().x, WorkArea.KeyboardPoint().y);
    return;
  }
  if (key == Qt::Key_Home) {
    ReturnBoxTo(shift.testFlag(Qt::ControlModifier) ? BoardSpeech.FirstStampPoint()
                                                    : BoardSpeech.LastStampPoint());
    return;
  }
  // The move starts at (0, 0) and an arrow sets one axis of it. With Shift the step is kBigStep,
  // so Shift+Left gives (-10, 0) and a plain Down gives (0, 1).
  const int step = shift.testFlag(Qt::ShiftModifier) ? figuron::kBigStep : figuron::kSmallStep;
  QPoint move;
  if (key == Qt::Key_Left) move = QPoint(-step, 0);
  if (key == Qt::Key_Right) move = QPoint(step, 0);
  if (key == Qt::Key_Up) move = QPoint(0, -step);
  if (key == Qt::Key_Down) move = QPoint(0, step);
  RepaintArea(WorkArea.MoveKeyboardPoint(move.x(), move.y(), SelectedShape(), ExerciseRunning()));
  BoxMovedByKeys();
}

// The keyboard's outline shows as soon as the area has the focus, and goes with it.
void TForm1::FlickerFreePaintBox1Enter() {
  RepaintArea(WorkArea.ShowKeyboardOutline(SelectedShape(), ExerciseRunning()));
}

void TForm1::FlickerFreePaintBox1Exit() {
  // Names the keyboard as the source, since losing the focus ends the keyboard's outline; the
  // pointer's is taken away by Timer2Timer and the mouse-leave handler.
  RepaintArea(WorkArea.RemoveOutline(figuron::OutlineSource::kKeyboard, ExerciseRunning()));
}

void TForm1::LMDMMButton2Click() {
  N4Click();
  // The selection is read after N4Click has reset it, so the message tells what is chosen now and
  // not what was chosen before the clearing.
  Say(figuron::Translate(figuron::spoken::kPictureCleared) + " " +
      figuron::TBoardSpeech::SelectionText(SelectedShape(), SelectedOperation()));
}

// Clears without speaking, for callers that have their own message, such as the start of a task.
// ExerciseRunning() is read here, so a caller that starts or ends a series must switch
// LMDMMButton1 first.
void TForm1::N4Click() {
  SpeedButton1->SetDown(true);
  for (TSpeedButton* button : ShapeButtons()) button->SetDown(false);
  RepaintArea(WorkArea.Clear(ExerciseRunning()));
  BoardSpeech.Cleared();
}

void TForm1::N6Click() {
  // A demonstration would stamp over the pupil's task: none is offered during a series.
  ShowHelpPage(*Form7, figuron::kReferenceHelp, !ExerciseRunning());
}

void TForm1::N8Click() { Form9->ShowAbout(); }

void TForm1::N11Click() { ShowHelpPage(*Form7, figuron::kMethodsHelp); }

void TForm1::N10Click() {
  // The action toggles its own check mark before this runs; the caption follows it.
  N10->setText(Translated(N10->isChecked() ? figuron::kSoundOnCaption : figuron::kSoundOffCaption));
}

void TForm1::Timer2Timer() {
  // A keyboard outline has to stay wherever the pointer is, and a hidden one needs no removal.
  // Both cases leave before the cursor is looked up, which would otherwise happen twice a second.
  if (WorkArea.OutlineHidden() || WorkArea.OutlineByKeyboard()) return;
  const QPoint at = FlickerFreePaintBox1->mapFromGlobal(CursorScreenPos());
  if (figuron::IsInsideWorkArea(at.x(), at.y())) return;
  RepaintArea(WorkArea.RemoveOutline(figuron::OutlineSource::kPointer, ExerciseRunning()));
}

void TForm1::FlickerFreePaintBox1MouseLeave() {
  // Where the platform knows the cursor only inside the window (Wayland), the watch would keep
  // seeing the last position inside; the leave itself is sure on every platform.
  RepaintArea(WorkArea.RemoveOutline(figuron::OutlineSource::kPointer, ExerciseRunning()));
}

void AnnounceLamps(TForm1& form) {
  AnnounceLamps({form.Image6, form.Image3, form.Image5}, form.SessionSeconds);
}

void AnnounceSeriesProgress(TForm1& form) {
  DescribeSeriesProgress(*form.LMDProgress1, form.Series.TaskNumber(), form.Series.TaskStatuses());
}

// Starting a running QTimer restarts its interval, so the first tick comes a full second later.
// The label is reset by hand because Timer1Timer would not touch it until then.
void TForm1::StartExerciseClock() {
  Timer1->start();
  Series.RestartClock();
  LMDSimpleLabel1->SetCaption(QStringLiteral("00:00"));
}

void TForm1::StopExerciseClock() { Timer1->stop(); }

void TForm1::Timer1Timer() {
  Series.Tick();
  LMDSimpleLabel1->SetCaption(QString::fromStdString(figuron::TimeText(Series.ExerciseSeconds())));
}

void TForm1::Timer3Timer() {
  // Counted before the early return, so seconds that pass while the lamps have no pictures yet
  // still belong to the session.
  ++SessionSeconds;
  // The clock runs from the window's creation, also while a display check's message waits in
  // FormCreate, before the lamp images exist: the lamps then stay as they are.
  if (ImageList2.Count() <= figuron::liRedLit) return;
  const QString text = SessionTooltip(SessionSeconds);
  for (TImage* lamp : {Image6, Image3, Image5}) lamp->SetHint(text);
  // No previous lamp state is stored: it is worked out again for one second earlier. At second 60
  // the states for 59 and 60 are compared, and just the lamps that differ get a new picture.
  const figuron::LampImages before = figuron::LampImagesAt(SessionSeconds - 1);
  const figuron::LampImages now = figuron::LampImagesAt(SessionSeconds);
  if (now.green != before.green) Image6->SetPicture(ImageList2.Image(now.green));
  if (now.yellow != before.yellow) Image3->SetPicture(ImageList2.Image(now.yellow));
  if (now.red != before.red) Image5->SetPicture(ImageList2.Image(now.red));
  if (now != before) AnnounceLamps(*this);
  if (const auto change = figuron::LampChangeText(before, now)) Say(*change);
}

// --- The exercise series -------------------------------------------------------------------

// Enters free mode. The name is the design's handler of a menu item N42 that the menu no longer
// has: only the first activation and the end of a series call it.
void TForm1::N42Click() {
  // Leaves LMDMMButton1 alone: the caller must have disabled it already, or the form would look
  // like free mode while ExerciseRunning() still says otherwise. The help page comes last, when
  // the rest of the form has been switched over.
  LMDMMButton3->hide();
  LMDMMButton4->show();
  StopExerciseClock();
  LMDProgress1->SetValue(0);
  AnnounceSeriesProgress(*this);
  if (Form7) ShowHelpPage(*Form7, figuron::kFreeModeHelp);
}

void TForm1::LMDMMButton4Click() {
  // Enabled first, because ExerciseRunning() must already be true when N4Click clears the area
  // below.
  LMDMMButton1->setEnabled(true);
  LMDSimpleLabel2->SetCaption(Translated(figuron::kSeriesModeText));
  LMDMMButton3->show();
  LMDMMButton4->hide();
  StartExerciseClock();
  // Must come before LoadNextTarget, which begins a task in this series and picks its picture by
  // the task and variant numbers.
  Series.Start();
  LoadNextTarget();
  LMDProgress1->SetValue(5);
  AnnounceSeriesProgress(*this);
  N4Click();
  Image1->show();
  Say(figuron::TaskStartsText(Series.TaskNumber()));
}

// The score replaces %n and also lets the installed translation choose the plural form that fits
// the number.
QString VictoryText(int score) {
  return TForm1::tr("Поздравляем с успехом!\r\nВаши очки: %n.", nullptr, score);
}

void TForm1::LMDMMButton3Click() {
  // Compares the signature of the drawn picture with the one LoadNextTarget stored. The outcome is
  // kept in a variable because it must still tell the next task from victory after
  // Series.Advance().
  const figuron::CheckOutcome outcome =
      Series.Check(figuron::ComputeShapeSignature(WorkArea.Picture()));
  switch (outcome) {
    case figuron::CheckOutcome::kNoTask:
      return;
    // The task goes on after a failed check: neither the picture nor the target is changed, so the
    // pupil can continue from the same drawing.
    case figuron::CheckOutcome::kFailed:
      AnnounceSeriesProgress(*this);
      if (N10->isChecked()) PlaySoundResource(QStringLiteral("Sound3"));
      Form8->InitializeAndShow(tr("Рисунок существенно\r\nотличается от образца."),
                               tr("Попробуй еще!"), TForm8::kIconWarning);
      LMDProgress1->update();
      return;
    case figuron::CheckOutcome::kNextTask:
    case figuron::CheckOutcome::kVictory:
      break;
  }
  AnnounceSeriesProgress(*this);
  if (N10->isChecked()) PlaySoundResource(QStringLiteral("Sound2"));
  Form8->InitializeAndShow(tr("Рисунок получился!"), tr("Успех!"), TForm8::kIconInformation);
  // Comes after the success message and before LoadNextTarget, which must begin the task that
  // follows and not the solved one.
  Series.Advance();
  if (outcome == figuron::CheckOutcome::kNextTask) {
    LoadNextTarget();
    N4Click();
    LMDProgress1->update();
    Say(figuron::TaskStartsText(Series.TaskNumber()));
    return;
  }
  LMDProgress1->update();
  // The clock ran on while the success was shown: that time counts.
  Form8->InitializeAndShow(VictoryText(Series.Score()), tr("Победа!"), TForm8::kIconInformation);
  Image1->hide();
  LMDSimpleLabel2->SetCaption(Translated(figuron::kFreeModeText));
  // Ends the series for ExerciseRunning(), so it has to precede both N42Click and the N4Click that
  // clears the area for free mode.
  LMDMMButton1->setEnabled(false);
  N42Click();
  N4Click();
}

// Gives a segment the colour of its task's status, or the proposed colour where Series has no
// status for it. As the bar's value does not change between tasks, a new status needs an explicit
// update() of the bar to show, which LMDMMButton3Click makes.
QColor TForm1::LMDProgress1GetColor(int nr, QColor proposed) {
  const std::optional<figuron::TaskStatus> status = Series.SegmentStatus(nr);
  if (!status) return proposed;
  switch (*status) {
    case figuron::tsNotBegun:
      return ToQColor(clHighlight);
    case figuron::tsCurrent:
      return ToQColor(clBtnHighlight);
    case figuron::tsFailed:
      return QColor(255, 0, 0);
    case figuron::tsSolved:
      return QColor(0, 255, 0);
  }
  return proposed;
}

void TForm1::LoadNextTarget() {
  // Must run first: the resource name, the target's description and the spoken progress below all
  // use the numbers of the task begun here.
  Series.BeginTask();
  const QString name = QString::fromStdString(
      figuron::TargetResourceName(Series.TaskNumber(), Series.VariantNumber()));
  // Stays empty when the picture is missing or cannot be decoded. The problem is logged and the
  // task still goes on, so LoadTarget and MakeTargetThumbnail have to cope with an empty bitmap.
  raster::Bitmap target;
  if (const auto bytes = FindResource(QStringLiteral("BITMAP"), name)) {
    try {
      target =
          raster::DecodeBmp(std::span(reinterpret_cast<const std::uint8_t*>(bytes->constData()),
                                      static_cast<std::size_t>(bytes->size())));
    } catch (const raster::BmpError& error) {
      qCritical("target picture %s is damaged: %s", qPrintable(name), error.what());
    }
  } else {
    qCritical("target picture %s is missing", qPrintable(name));
  }
  // Stores the signature that Series.Check later holds the pupil's picture against, so the target
  // must be loaded before a check makes sense.
  Series.SetTargetSignature(WorkArea.LoadTarget(target));
  Image1->SetPicture(figuron::MakeTargetThumbnail(target));
  if (figuron::IsTargetIndex(Series.TaskNumber(), Series.VariantNumber()))
    Image1->setAccessibleDescription(QString::fromStdString(
        figuron::TargetDescription(Series.TaskNumber(), Series.VariantNumber())));
  AnnounceSeriesProgress(*this);
}

void TForm1::LMDMMButton1Click() {
  // A stored step may call this outside a series too: there is no task to hint at then.
  if (!Series.TaskUnderWay()) return;
  // Counted on every call, so opening the hint twice for one task counts as two.
  Series.CountHint();
  Form2->ShowHintFor(Series.TaskNumber(), Series.VariantNumber());
}
