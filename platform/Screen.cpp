#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
std::optional<ScreenInfo>& Override() {
  static std::optional<ScreenInfo> info;
  return info;
}

// Bits per pixel as the display checks count them: the colour depth, except that a 15-bit screen
// keeps each pixel in 16 bits (on every X server, and Windows counts such a mode as 16 too).
int BitsPerPixel(const QScreen& screen) { return screen.depth() == 15 ? 16 : screen.depth(); }

}  // namespace

ScreenInfo CurrentScreenInfo() {
  if (Override()) return *Override();
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return ScreenInfo{};
  // Device pixels: a scaled desktop's logical size would refuse a large screen.
  const QSizeF size = QSizeF(screen->geometry().size()) * screen->devicePixelRatio();
  return ScreenInfo{BitsPerPixel(*screen), qRound(size.width()), qRound(size.height())};
}

void SetScreenInfoOverride(std::optional<ScreenInfo> info) { Override() = info; }
