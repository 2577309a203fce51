// The checks of HiDpiChecks.h at device pixel ratio 1: the screen shows exactly what the
// window paints, so the ratio-2 screen equals the ratio-1 screen in 2 x 2 blocks.
#include "HiDpiChecks.h"

extern const char* const kXvfbScreen;
const char* const kXvfbScreen = "1024x768x24";
extern const char* const kQtScaleFactor;
const char* const kQtScaleFactor = "1";
