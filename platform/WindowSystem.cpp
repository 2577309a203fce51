/*
 * Detects Wayland and, before Qt picks its platform, may write a preferred platform list into the
 * environment.
 */
#include "platform/WindowSystem.h"

#include <QGuiApplication>

bool OnWayland() {
  // "wayland" and "wayland-egl" are the same window system.
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QByteArray PreferredPlatforms(const QByteArray& asked, const QByteArray& display) {
  // An empty result makes PreferX11WhenAvailable leave the environment untouched.
  if (!asked.isEmpty() || display.isEmpty()) return {};
  return QByteArrayLiteral("xcb;wayland");
}

void PreferX11WhenAvailable() {
  const QByteArray platforms = PreferredPlatforms(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"));
  if (!platforms.isEmpty()) qputenv("QT_QPA_PLATFORM", platforms);
}
