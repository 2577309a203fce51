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
// widget and at `screen` as the window system tells it: `local`. The window system reports with
// the event where the cursor was as the button went up; asking it again (on X11 a round trip to
// the server, a third of a stamp's time) could only tell a place the pointer has reached since,
// and where Qt's idea of the window's place is off (Wayland tells no place on the screen, a
// compositor's frame Qt did not count) a position on the screen would land elsewhere.
QPoint CursorPosIn(const QWidget* widget, const QPoint& local, const QPoint& screen);
