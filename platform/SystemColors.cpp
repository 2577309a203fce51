/*
 * Converts between packed 24-bit pixels and opaque QColor values, one channel at a time.
 */
#include "platform/SystemColors.h"

QColor ToQColor(raster::Pixel p) {
  return QColor(raster::RedOf(p), raster::GreenOf(p), raster::BlueOf(p));
}

raster::Pixel FromQColor(const QColor& c) { return raster::Rgb(c.red(), c.green(), c.blue()); }
