/*
 * Answers cursor queries from one process-wide optional position, or from the real pointer while
 * that is empty.
 */
#include "platform/Cursor.h"

#include <QCursor>
#include <QWidget>

#include "platform/WindowSystem.h"

namespace {
std::optional<QPoint>& Override() {
  static std::optional<QPoint> pos;
  return pos;
}
}  // namespace

QPoint CursorScreenPos() { return Override() ? *Override() : QCursor::pos(); }

void SetCursorPosOverride(std::optional<QPoint> pos) { Override() = pos; }

QPoint CursorPosIn(const QWidget* widget, const QPoint& local, const QPoint& screen) {
  // Mapping the event's own point tests whether Qt has the window's origin right.
  const bool placed = !OnWayland() && widget->mapToGlobal(local) == screen;
  return placed ? widget->mapFromGlobal(CursorScreenPos()) : local;
}
