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
  const QSize size = screen->geometry().size();
  return ScreenInfo{screen->depth(), size.width(), size.height()};
}

void SetScreenInfoOverride(std::optional<ScreenInfo> info) { Override() = info; }
