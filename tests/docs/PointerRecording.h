#pragma once

#include <QPoint>
#include <string>
#include <vector>

#include "docs/DesignPoint.h"

// What the pointer walk tests share: a pointer that records where it was put, a sleeper that
// records its pauses instead of waiting, and positions as text. No window system is involved.
namespace pointertest {

// "x,y x,y …": the positions in order.
inline std::string Text(const std::vector<QPoint>& points) {
  std::string text;
  for (const QPoint& p : points)
    text += (text.empty() ? "" : " ") + std::to_string(p.x()) + "," + std::to_string(p.y());
  return text;
}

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

// While it lives: the recording pointer and the recording sleeper.
class RecordedWalk {
 public:
  RecordedWalk()
      : previous_device_(Pointer::SetDevice(&pointer)),
        previous_sleeper_(Pointer::SetSleeper([this](quint32 ms) { pauses.push_back(ms); })) {}
  ~RecordedWalk() {
    Pointer::SetDevice(previous_device_);
    Pointer::SetSleeper(previous_sleeper_);
  }
  RecordedWalk(const RecordedWalk&) = delete;
  RecordedWalk& operator=(const RecordedWalk&) = delete;

  // Puts the pointer at `at` and forgets what was recorded.
  void Start(const QPoint& at) {
    pointer.pos = at;
    pointer.moves.clear();
    pauses.clear();
  }

  RecordingPointer pointer;
  std::vector<quint32> pauses;

 private:
  TPointerDevice* previous_device_;
  Pointer::TSleeper previous_sleeper_;
};

}  // namespace pointertest
