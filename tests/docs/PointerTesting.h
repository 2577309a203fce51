#pragma once

#include <QPoint>
#include <vector>

#include "docs/DesignPoint.h"
#include "docs/component/MacroWidgets.h"

// What the macro and design-point tests share: a pointer that records where it was put and a
// sleeper that records its pauses instead of waiting.
namespace pointertest {

class RecordingPointer : public TPointerDevice {
 public:
  QPoint Pos() const override { return pos; }
  void SetPos(const QPoint& to) override {
    pos = to;
    moves.push_back(to);
  }
  QPoint pos;
  std::vector<QPoint> moves;
};

// While it lives: the widget steps, the recording pointer and the recording sleeper.
class RecordedPointer {
 public:
  RecordedPointer()
      : previous_device_(Pointer::SetDevice(&pointer)),
        previous_controls_(Macro::SetControls(&controls_)),
        previous_sleeper_(Pointer::SetSleeper([this](quint32 ms) { pauses.push_back(ms); })) {}
  ~RecordedPointer() {
    Pointer::SetDevice(previous_device_);
    Macro::SetControls(previous_controls_);
    Pointer::SetSleeper(previous_sleeper_);
  }
  // Puts the pointer at `at` and forgets what was recorded.
  void Start(const QPoint& at) {
    pointer.pos = at;
    pointer.moves.clear();
    pauses.clear();
  }

  RecordingPointer pointer;
  std::vector<quint32> pauses;

 private:
  TWidgetMacroControls controls_;
  TPointerDevice* previous_device_;
  TMacroControls* previous_controls_;
  Pointer::TSleeper previous_sleeper_;
};

}  // namespace pointertest
