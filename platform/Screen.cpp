#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
std::optional<ScreenInfo>& Override() {
  static std::optional<ScreenInfo> info;
  return info;
}
}  // namespace

ScreenInfo CurrentScreenInfo() {
  if (Override()) return *Override();
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return ScreenInfo{};
  // Device pixels: a scaled desktop's logical size would refuse a large screen.
  const QSizeF size = QSizeF(screen->geometry().size()) * screen->devicePixelRatio();
  return ScreenInfo{screen->depth(), qRound(size.width()), qRound(size.height())};
}

void SetScreenInfoOverride(std::optional<ScreenInfo> info) { Override() = info; }
