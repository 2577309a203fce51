#pragma once

class QWidget;

// Whether a modal dialog is open that `widget` does not belong to: the pointer and the keyboard
// cannot reach such a widget, and nothing else that acts for the pupil (a screen reader's action,
// a menu command) may either.
bool BlockedByModalDialog(const QWidget* widget);
