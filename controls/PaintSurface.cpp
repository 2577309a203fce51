/*
 * Finds the surface a painter really draws on and makes image layers that match its resolution.
 */
#include "controls/PaintSurface.h"

#include <QPaintEngine>
#include <QPainter>

const QPaintDevice* PaintedSurface(const QPainter& painter) {
  return painter.paintEngine() != nullptr ? painter.paintEngine()->paintDevice() : nullptr;
}

QImage LayerFor(const QPainter& painter, QSize size, qreal ratio, QImage::Format format) {
  QImage layer(size * ratio, format);
  layer.setDevicePixelRatio(ratio);
  // Dots per inch become dots per metre: 96 / 0.0254 rounds to 3780.
  layer.setDotsPerMeterX(qRound(painter.device()->logicalDpiX() / 0.0254));
  layer.setDotsPerMeterY(qRound(painter.device()->logicalDpiY() / 0.0254));
  return layer;
}
