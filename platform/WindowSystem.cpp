#include "platform/WindowSystem.h"

#include <QGuiApplication>

bool OnWayland() {
  // "wayland" and "wayland-egl" are the same window system.
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
