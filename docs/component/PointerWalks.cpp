#include "docs/component/PointerWalks.h"

#include <QCursor>
#include <QWidget>

QPoint TCursorPointer::Pos() const { return QCursor::pos(); }

void TCursorPointer::SetPos(const QPoint& pos) { QCursor::setPos(pos); }

void MovePointerToControl(QWidget* control) {
  const QPoint target =
      control->mapToGlobal(QPoint(0, 0)) + QPoint(control->width() / 2, control->height() / 2);
  MovePointerTo(target.x(), target.y(), 5);
}

void MovePointerToDesignPoint(TDesignPoint* point, QWidget* form) {
  const QPoint target = form->mapToGlobal(QPoint(point->Left(), point->Top()));
  MovePointerTo(target.x(), target.y(), point->SleepPerPixel());
}
