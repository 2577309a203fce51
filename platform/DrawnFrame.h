#pragma once

#include <QMargins>

class QWidget;

// The window frame the program draws itself on Wayland. There the compositors mostly leave the
// frame to the program, and the one Qt draws always offers minimise and maximise. This one is a
// raised edge and a title bar with the window's icon and caption and only the buttons the window's
// flags ask for: close (Qt::WindowCloseButtonHint, or no Qt::CustomizeWindowHint), minimise
// (Qt::WindowMinimizeButtonHint), never maximise, as every window of the trainer has a fixed size.
// A press on the title bar moves the window through the compositor.

// Gives the top-level widget `window`, its flags set, the drawn frame when the program runs on
// Wayland and the window wants a frame (no Qt::FramelessWindowHint): the window goes without
// Qt's frame and grows by the margins of its own, and its client area (its layout's area, or its
// child widgets) moves inside them. Does nothing elsewhere, or a second time.
void DrawFrameOnWayland(QWidget* window);

// The margins the drawn frame adds around the client area of `window`; none without one.
QMargins DrawnFrameMargins(const QWidget* window);
