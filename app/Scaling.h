#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace figuron {

// A desktop's scale rounded down to a whole number (a float's error below the next one forgiven);
// 1 at the least.
inline int FlooredScale(double desktop_scale) {
  return std::max(1, static_cast<int>(std::floor(desktop_scale + 1e-6)));
}

// The desktop's scale rounded to the nearest whole number, halves up (1.5 is 2, 2.5 is 3; a
// float's error below a half forgiven); 1 at the least.
inline int NearestWholeScale(double desktop_scale) {
  return std::max(1, static_cast<int>(std::floor(desktop_scale + 0.5 + 1e-6)));
}

// The trainer is pixel art: it is drawn at a whole device-pixel ratio, so that every picture pixel
// is a square block of equal size. The ratio is the whole number nearest to the desktop's own
// scale, so that the trainer's text is about as large as other programs' (at 150 % the ratio
// 1 would draw it at two thirds of their size), lowered while the window does not fit, that is
// while the screen does not hold the 800 x 600 device pixels of the display check R times over;
// 1 at the least.
inline int WholePixelRatio(double desktop_scale, int screen_width, int screen_height) {
  int ratio = NearestWholeScale(desktop_scale);
  while (ratio > 1 && (800 * ratio > screen_width || 600 * ratio > screen_height)) --ratio;
  return ratio;
}

}  // namespace figuron

// The desktop's own scale, unrounded and without the user's QT_SCALE_FACTOR, and Qt's primary
// screen in device pixels.
struct DesktopScreen {
  double scale = 1;
  int width = 0, height = 0;
};

// DesktopScreen read straight from the X server, when Qt is to run on xcb (the -platform argument
// or QT_QPA_PLATFORM names it first) and would see exactly that: its scale from Xft.dpi, its
// primary screen from RandR 1.5 monitors. std::nullopt when that is not known here (another
// platform, no server, several X screens, Qt's physical-DPI or font-DPI settings): ask the probe.
std::optional<DesktopScreen> ReadX11DesktopScreen(int argc, char** argv);
// DesktopScreen as a short-lived Qt application sees it, on any platform. Call while no Qt
// application exists, with Qt's own scale settings unset.
DesktopScreen ProbeDesktopScreen(int argc, char** argv);

// Reads the desktop's scale and the screen's size in device pixels (from the X server, else
// through the probe), then sets Qt up (through its scale settings) to draw the application made
// afterwards at WholePixelRatio. Call before the QApplication is made.
void UseWholePixelRatio(int argc, char** argv);
