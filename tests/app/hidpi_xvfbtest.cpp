// The main window at device pixel ratio 2 on a private X server: twice as large and sharp, the
// same picture, clicks on the same picture pixels (the checks are in HiDpiChecks.h).
#include "HiDpiChecks.h"

extern const char* const kXvfbScreen;
const char* const kXvfbScreen = "2048x1536x24";
extern const char* const kQtScaleFactor;
const char* const kQtScaleFactor = "2";
