#include "platform/Screen.h"

#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QScreen>

namespace {
std::optional<ScreenInfo>& Override() {
  static std::optional<ScreenInfo> info;
  return info;
}

// The bits a pixel of the screen takes: on X the pixmap format of the screen's depth (a 15-bit
// screen stores 16, as Windows counts it too), elsewhere the depth itself.
int BitsPerPixel(const QScreen& screen) {
  const int depth = screen.depth();
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return depth;
  const xcb_setup_t* setup = xcb_get_setup(x11->connection());
  for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format))
    if (format.data->depth == depth) return format.data->bits_per_pixel;
  return depth;
}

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
