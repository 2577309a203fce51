#include "app/Scaling.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/DisplayWait.h"

namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// "Xft.dpi" as Qt's xcb platform reads it from the resources: a number, rounded to a whole one; the
// last well-formed line wins. 0: none. std::nullopt: one Qt's rounding could not even hold.
std::optional<int> XftDpi(const QByteArray& resources) {
  int dpi = 0;
  static const QByteArray kKey("Xft.dpi:\t");
  for (const QByteArray& line : resources.split('\n')) {
    if (!line.startsWith(kKey)) continue;
    bool ok = false;
    const double value = line.mid(kKey.size()).toDouble(&ok);
    if (!ok) continue;
    if (!(std::abs(value) < 1e6)) return std::nullopt;
    dpi = qRound(value);
  }
  return dpi;
}

}  // namespace

std::optional<DesktopScreen> ReadX11DesktopScreen(int argc, char** argv) {
  QByteArray platform, display;
  QtPlatformAndDisplay(argc, argv, &platform, &display);
  // Qt tries the listed platforms in turn; only a first "xcb" without options is known here.
  if (platform.split(';').first() != "xcb") return std::nullopt;
  // Settings under which Qt computes the scale otherwise, or sees the screens otherwise.
  for (const char* name :
       {"QT_USE_PHYSICAL_DPI", "QT_FONT_DPI", "QT_DPI_ADJUSTMENT_POLICY", "QT_XCB_NO_XRANDR"})
    if (!qEnvironmentVariableIsEmpty(name)) return std::nullopt;

  int screen_number = 0;
  xcb_connection_t* x =
      xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screen_number);
  const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> closer(x, xcb_disconnect);
  // Without a server Qt falls back to the next platform, or reports the failure: the probe does.
  if (xcb_connection_has_error(x)) return std::nullopt;
  const xcb_setup_t* setup = xcb_get_setup(x);
  // Several X screens: Qt's choice of the primary one among them is left to Qt.
  if (xcb_setup_roots_length(setup) != 1 || screen_number != 0) return std::nullopt;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(x, &xcb_randr_id);
  if (randr == nullptr || !randr->present) return std::nullopt;

  const auto resources_cookie = xcb_get_property(x, 0, screen->root, XCB_ATOM_RESOURCE_MANAGER,
                                                 XCB_ATOM_STRING, 0, 0x7FFFFFFF / 4);
  const auto version_cookie = xcb_randr_query_version(x, 1, 5);
  const auto monitors_cookie = xcb_randr_get_monitors(x, screen->root, 1);
  const Reply<xcb_get_property_reply_t> resources(
      xcb_get_property_reply(x, resources_cookie, nullptr));
  const Reply<xcb_randr_query_version_reply_t> version(
      xcb_randr_query_version_reply(x, version_cookie, nullptr));
  const Reply<xcb_randr_get_monitors_reply_t> monitors(
      xcb_randr_get_monitors_reply(x, monitors_cookie, nullptr));
  // Before RandR 1.5 Qt builds its screens from outputs and CRTCs: left to Qt.
  if (!version || version->major_version != 1 || version->minor_version < 5 || !monitors)
    return std::nullopt;

  QByteArray text;
  if (resources && resources->format == 8 && resources->type == XCB_ATOM_STRING)
    text = QByteArray(static_cast<const char*>(xcb_get_property_value(resources.get())),
                      xcb_get_property_value_length(resources.get()));
  const std::optional<int> dpi = XftDpi(text);
  if (!dpi) return std::nullopt;
  DesktopScreen result;
  // Without a positive Xft.dpi Qt takes 96, its base: scale 1.
  result.scale = *dpi > 0 ? *dpi / 96.0 : 1.0;
  // Qt's primary screen: the primary monitor, else the first; the whole root without monitors.
  result.width = screen->width_in_pixels;
  result.height = screen->height_in_pixels;
  bool first = true;
  for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem;
       xcb_randr_monitor_info_next(&it)) {
    if (first || it.data->primary) {
      result.width = it.data->width;
      result.height = it.data->height;
    }
    if (it.data->primary) break;
    first = false;
  }
  return result;
}

DesktopScreen ProbeDesktopScreen(int argc, char** argv) {
  DesktopScreen result;
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  // On a copy of the arguments: Qt takes its own options (-platform, -display) out of them, and
  // the real application must see them too.
  std::vector<char*> args(argv, argv + argc);
  args.push_back(nullptr);
  int count = argc;
  QGuiApplication probe(count, args.data());
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    result.scale = screen->devicePixelRatio();
    result.width = qRound(screen->geometry().width() * result.scale);
    result.height = qRound(screen->geometry().height() * result.scale);
  }
  return result;
}

void UseWholePixelRatio(int argc, char** argv) {
  // A scale factor the user set is part of the desktop's own scale.
  bool user_set = false;
  double user_factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&user_set);
  if (!user_set || !std::isfinite(user_factor) || user_factor <= 0) user_factor = 1;
  for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                           "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_ENABLE_HIGHDPI_SCALING"})
    qunsetenv(name);

  // The desktop's own, unrounded scale and the screen in device pixels: straight from the X
  // server where that is what Qt would see (a probe application costs a tenth of the start-up).
  const std::optional<DesktopScreen> read = ReadX11DesktopScreen(argc, argv);
  const DesktopScreen desktop = read ? *read : ProbeDesktopScreen(argc, argv);
  const int ratio =
      figuron::WholePixelRatio(desktop.scale * user_factor, desktop.width, desktop.height);
  // The real application rounds the desktop's scale down to a whole number; the global factor
  // takes that to the chosen ratio.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
  const int floored = figuron::FlooredScale(desktop.scale);
  qputenv("QT_SCALE_FACTOR", QByteArray::number(static_cast<double>(ratio) / floored, 'g', 17));
  // Text sized in points (the help pages) grows with the ratio alone, as the window is not
  // rescaled for large system fonts: on X11 Qt would take the desktop's text resolution as it
  // is, and at 150 % such text would come out half as large again as the page around it. The
  // resolution of the rounded scale, read by the X11 platform only, keeps Qt's scale the same.
  qputenv("QT_FONT_DPI", QByteArray::number(96 * floored));
}
