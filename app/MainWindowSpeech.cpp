// What the main window says to a screen reader beyond its controls' names and states: where the
// stamp box is once the arrows stop, what each stamp did, the stamps so far, the clocks and the
// lamps; and the keys that choose a shape or an operation directly. The texts come from the core
// (logic/BoardSpeech, logic/SeriesSpeech); the announcer speaks them without moving the focus.
#include <QKeySequence>
#include <QShortcut>
#include <QTimer>

#include "app/Accessibility.h"
#include "app/ScreenReaderAnnouncer.h"
#include "app/Unit1.h"
#include "controls/FFPBox.h"
#include "controls/SpeedButton.h"
#include "logic/SeriesSpeech.h"

namespace {

// The arrows' pause after which the box's place is said.
constexpr int kPlaceSettleMs = 400;

}  // namespace

void TForm1::CreateSpeech() {
  Announcer = new TScreenReaderAnnouncer(this);
  Timer4 = new QTimer(this);
  Timer4->setSingleShot(true);
  Timer4->setInterval(kPlaceSettleMs);
  connect(Timer4, &QTimer::timeout, this, &TForm1::SayWhereTheBoxIs);

  // Keys anywhere in the window: 1-5 the shapes and 6-9 the operations in their buttons' order,
  // F2 where the box is, F3 the stamps made, F4 the clocks and the lamps. A modal dialog blocks
  // them, as it blocks the pointer.
  const auto key = [this](const QKeySequence& sequence, auto handler) {
    auto* shortcut = new QShortcut(sequence, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, handler);
  };
  for (std::size_t i = 0; i < figuron::kShapeKinds.size(); ++i) {
    const figuron::ShapeKind kind = figuron::kShapeKinds[i];
    key(QKeySequence(Qt::Key_0 + kFirstShapeKey + static_cast<int>(i)),
        [this, kind] { ChooseShape(kind); });
  }
  for (std::size_t i = 0; i < figuron::kOperationKinds.size(); ++i) {
    const figuron::OperationKind kind = figuron::kOperationKinds[i];
    key(QKeySequence(Qt::Key_0 + kFirstOperationKey + static_cast<int>(i)),
        [this, kind] { ChooseOperation(kind); });
  }
  key(QKeySequence(Qt::Key_F2), &TForm1::SayWhereTheBoxIs);
  key(QKeySequence(Qt::Key_F3), &TForm1::SayStamps);
  key(QKeySequence(Qt::Key_F4), &TForm1::SayClocks);
}

void TForm1::Say(const std::string& text) {
  if (Announcer != nullptr) Announcer->Announce(text);
}

void TForm1::SayWhereTheBoxIs() {
  Timer4->stop();
  Say(BoardSpeech.Where(WorkArea.KeyboardPoint()));
}

void TForm1::SayStamps() { Say(BoardSpeech.StampsText()); }

void TForm1::SayClocks() { Say(figuron::ClocksText(Series.ExerciseSeconds(), SessionSeconds)); }

void TForm1::BoxMovedByKeys() { Timer4->start(); }

void TForm1::ReturnBoxTo(raster::Point at) {
  const raster::Point now = WorkArea.KeyboardPoint();
  RepaintArea(
      WorkArea.MoveKeyboardPoint(at.x - now.x, at.y - now.y, SelectedShape(), ExerciseRunning()));
  SayWhereTheBoxIs();
}

// A direct key puts the button down (a second press keeps it down) and says what is selected;
// with the keyboard in the working area the box's outline shows the new shape at once.
void TForm1::ChooseShape(figuron::ShapeKind kind) {
  ShapeButtons()[static_cast<std::size_t>(kind - figuron::skSquare)]->SetDown(true);
  if (FlickerFreePaintBox1->hasFocus())
    RepaintArea(WorkArea.ShowKeyboardOutline(SelectedShape(), ExerciseRunning()));
  Say(figuron::TBoardSpeech::SelectionText(SelectedShape(), SelectedOperation()));
}

void TForm1::ChooseOperation(figuron::OperationKind kind) {
  OperationButtons()[static_cast<std::size_t>(kind - figuron::okOr)]->SetDown(true);
  Say(figuron::TBoardSpeech::SelectionText(SelectedShape(), SelectedOperation()));
}
