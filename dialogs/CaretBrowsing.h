#pragma once

class QTextEdit;

// Makes a read-only text view readable from the keyboard: a caret that the arrows, Home, End and
// the page keys move through the text, so that a screen reader reads the line, word or letter it
// reaches and can read everything from it on. The caret is drawn only once a key has moved it
// and until the view's window closes, so a pupil with the mouse sees the view as before.
void EnableCaretBrowsing(QTextEdit* view);
