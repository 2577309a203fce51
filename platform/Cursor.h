#pragma once

#include <QPoint>
#include <optional>

// The cursor's position in screen coordinates: QCursor::pos(), or the override when one is set.
// Code that reads the cursor goes through here so that tests on the offscreen platform, which has
// no real pointer, can place it.
QPoint CursorScreenPos();

// Makes CursorScreenPos answer `pos` (tests); std::nullopt returns to the real cursor.
void SetCursorPosOverride(std::optional<QPoint> pos);
