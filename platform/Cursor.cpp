/*
 * Answers cursor queries from one process-wide optional position while it is set, otherwise from
 * Qt.
 */
#include "platform/Cursor.h"

#include <QCursor>

namespace {
std::optional<QPoint>& Override() {
  static std::optional<QPoint> pos;
  return pos;
}
}  // namespace

QPoint CursorScreenPos() { return Override() ? *Override() : QCursor::pos(); }

void SetCursorPosOverride(std::optional<QPoint> pos) { Override() = pos; }
