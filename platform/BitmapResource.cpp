/*
 * Reads the whole file into memory and decodes it there, turning a failed open or a decoder
 * exception into a log line and an empty bitmap.
 */
#include "platform/BitmapResource.h"

#include <QFile>
#include <cstdint>
#include <span>

#include "raster/BmpFile.h"

raster::Bitmap LoadEmbeddedBitmap(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    qCritical("embedded picture %s is missing", qPrintable(path));
    return {};
  }
  const QByteArray bytes = file.readAll();
  try {
    // The span only borrows the bytes, which outlive the call.
    return raster::DecodeBmp(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                       static_cast<std::size_t>(bytes.size())));
  } catch (const raster::BmpError& error) {
    qCritical("embedded picture %s is damaged: %s", qPrintable(path), error.what());
    return {};
  }
}
