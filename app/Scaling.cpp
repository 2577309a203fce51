#include "app/Scaling.h"

#include <QGuiApplication>
#include <QScreen>

void UseWholePixelRatio(int& argc, char** argv) {
  // A scale factor the user set is part of the desktop's own scale.
  bool user_set = false;
  double user_factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&user_set);
  if (!user_set || user_factor <= 0) user_factor = 1;
  for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                           "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_ENABLE_HIGHDPI_SCALING"})
    qunsetenv(name);

  // The desktop's own, unrounded scale and the screen in device pixels.
  double desktop_scale = 1;
  int width = 0, height = 0;
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  {
    QGuiApplication probe(argc, argv);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      desktop_scale = screen->devicePixelRatio();
      width = qRound(screen->geometry().width() * desktop_scale);
      height = qRound(screen->geometry().height() * desktop_scale);
    }
  }
  const int ratio = figuron::WholePixelRatio(desktop_scale * user_factor, width, height);
  // The real application rounds the desktop's scale down to a whole number; the global factor
  // takes that to the chosen ratio.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
  const int floored = std::max(1, static_cast<int>(std::floor(desktop_scale + 1e-6)));
  qputenv("QT_SCALE_FACTOR", QByteArray::number(static_cast<double>(ratio) / floored, 'g', 17));
}
