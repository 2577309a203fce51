#pragma once

#include <QPainter>
#include <QRect>
#include <QWidget>
#include <utility>

// Whether a control shows that it has the keyboard focus. Only a pupil who works with the keyboard
// sees the frame: it shows when the focus came by Tab or Shift+Tab or a key was used on the
// control; focus that comes back with the window (a dialog closed) keeps the earlier choice, and
// focus by any other way hides it. A mouse user therefore never sees a frame.
class TFocusCue {
 public:
  void FocusIn(Qt::FocusReason reason) {
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
      keyboard_ = true;
    else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
      keyboard_ = false;
  }
  // A key was used on the control; true when that turned the cue on.
  bool KeyUsed() { return !std::exchange(keyboard_, true); }
  bool Shown(const QWidget& control) const { return keyboard_ && control.hasFocus(); }

 private:
  bool keyboard_ = false;
};

// The classic focus frame: a 1-pixel dotted rectangle along the inside of `box`, every other pixel
// black starting at its top left, the others left as they are. Without `sides` only its top and
// bottom lines are drawn (for a caption that fills its control's width).
inline void DrawFocusFrame(QPainter& painter, const QRect& box, bool sides = true) {
  if (box.width() < 1 || box.height() < 1) return;
  const auto dot = [&](int x, int y) {
    if (((x - box.left()) + (y - box.top())) % 2 == 0) painter.fillRect(x, y, 1, 1, Qt::black);
  };
  for (int x = box.left(); x <= box.right(); ++x) {
    dot(x, box.top());
    dot(x, box.bottom());
  }
  for (int y = box.top() + 1; sides && y < box.bottom(); ++y) {
    dot(box.left(), y);
    dot(box.right(), y);
  }
}
