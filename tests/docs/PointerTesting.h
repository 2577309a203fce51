#pragma once

#include "docs/component/MacroWidgets.h"
#include "tests/docs/PointerRecording.h"

// What the macro tests over widgets share: the recorded pointer and sleeper, with the widget steps.
namespace pointertest {

// While it lives: the widget steps, the recording pointer and the recording sleeper.
class RecordedPointer : public RecordedWalk {
 public:
  RecordedPointer() : previous_controls_(Macro::SetControls(&controls_)) {}
  ~RecordedPointer() { Macro::SetControls(previous_controls_); }

 private:
  TWidgetMacroControls controls_;
  TMacroControls* previous_controls_;
};

}  // namespace pointertest
