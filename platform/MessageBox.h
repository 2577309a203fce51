#pragma once

#include <QString>

class QWidget;

// The object name of the box ShowErrorBox opens, for tests that look for it among the top-level
// widgets.
inline constexpr const char* kErrorBoxObjectName = "ErrorBox";

// The caption of the buttons that close a box or a dialog, "ОК" (Cyrillic in Russian), in the
// trainer's language: its own, not Qt's translated "OK".
QString OkCaption();

// Shows a modal error box: the caption, a critical icon, the text and one button "ОК". Returns
// when the box is closed (by the button, Enter, Escape or its close box).
void ShowErrorBox(QWidget* parent, const QString& caption, const QString& text);
