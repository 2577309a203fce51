#pragma once

#include <QPoint>
#include <optional>

class QWidget;

// The cursor's position in screen coordinates: QCursor::pos(), or the override when one is set.
// Code that reads the cursor goes through here so that tests on the offscreen platform, which has
// no real pointer, can place it.
QPoint CursorScreenPos();

// Makes CursorScreenPos answer `pos` (tests); std::nullopt returns to the real cursor.
void SetCursorPosOverride(std::optional<QPoint> pos);

// The cursor's position in `widget` at one of its mouse events, which happened at `local` in the
// widget and at `screen` as the window system tells it: CursorScreenPos mapped into the widget
// where Qt's idea of the window's place agrees with the window system, the event's own position
// where it does not (Wayland tells no place on the screen; a compositor's frame Qt did not count
// shifts the mapping).
QPoint CursorPosIn(const QWidget* widget, const QPoint& local, const QPoint& screen);
