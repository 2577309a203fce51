#pragma once

// The widget style of the whole program: the desktop's own, except that the standard icon of a
// menu bar's extension button is loaded only when it is first drawn. Qt asks for that icon as the
// menu bar is made, and loading it makes Qt load every image-format plugin it finds; the trainer's
// fixed window never shows the button.

// Makes that style the application's. Call it once the QApplication exists, before any widget.
void InstallWidgetStyle();
