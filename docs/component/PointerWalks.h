#pragma once

#include "docs/DesignPoint.h"

class QWidget;

// The pointer walks on widgets, and the window system's pointer they move.

// The window system's mouse pointer (QCursor on the primary screen).
class TCursorPointer : public TPointerDevice {
 public:
  QPoint Pos() const override;
  void SetPos(const QPoint& pos) override;
};

// Walks the pointer to the centre of the control's client area (half the width and height, cut
// towards zero) at 5 ms per pixel.
void MovePointerToControl(QWidget* control);
// Walks the pointer to the design point, taken in the client coordinates of `form`, at the
// point's SleepPerPixel.
void MovePointerToDesignPoint(TDesignPoint* point, QWidget* form);
