#pragma once

#include <algorithm>
#include <cmath>

namespace figuron {

// The trainer is pixel art: it is drawn at a whole device-pixel ratio, so that every picture pixel
// is a square block of equal size. The ratio is the largest whole number not above the desktop's
// own scale at which the window still fits, that is at which the screen holds the 800 x 600
// device pixels of the display check R times over; 1 at the least.
inline int WholePixelRatio(double desktop_scale, int screen_width, int screen_height) {
  int ratio = std::max(1, static_cast<int>(std::floor(desktop_scale + 1e-6)));
  while (ratio > 1 && (800 * ratio > screen_width || 600 * ratio > screen_height)) --ratio;
  return ratio;
}

}  // namespace figuron

// Reads the desktop's scale and the screen's size in device pixels through a short-lived probe of
// the window system, then sets Qt up (through its scale settings) to draw the application made
// afterwards at WholePixelRatio. Call before the QApplication is made.
void UseWholePixelRatio(int& argc, char** argv);
