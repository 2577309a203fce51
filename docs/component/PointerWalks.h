#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "docs/DesignPoint.h"

// The pointer walks on widgets, and the window system's pointer they move.

// The window system's mouse pointer (QCursor on the primary screen). Where it cannot be moved
// (Wayland, or a window system that leaves it where it was, as XWayland does) a drawn pointer
// walks over the window instead, and the position the walks and mouse steps see is the drawn one.
class TCursorPointer : public TPointerDevice {
 public:
  ~TCursorPointer() override;
  QPoint Pos() const override;
  void SetPos(const QPoint& pos) override;
  bool Moves() const override;
  void ShowWalk(const QPoint& from, const QPoint& to, quint32 ms) override;
  void EndShownWalk() override;

 private:
  bool stuck_ = false;           // a warp left the pointer where it was
  std::optional<QPoint> drawn_;  // where the drawn pointer stands, while it is shown
  QPointer<QWidget> shown_;      // the drawn pointer, a child of the window it walks over
};

// Walks the pointer to the centre of the control's client area (half the width and height, cut
// towards zero) at 5 ms per pixel.
void MovePointerToControl(QWidget* control);
// Walks the pointer to the design point, taken in the client coordinates of `form`, at the
// point's SleepPerPixel.
void MovePointerToDesignPoint(TDesignPoint* point, QWidget* form);
