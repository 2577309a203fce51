#include "controls/Shape.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "platform/BitmapImage.h"
#include "platform/SystemColors.h"
#include "raster/Canvas.h"

TShape::TShape(QWidget* parent) : QWidget(parent), brush_(clWindow) {}

void TShape::SetPenColor(raster::Pixel color) {
  pen_ = color & raster::kRgbMask;
  update();
}

void TShape::SetBrushColor(raster::Pixel color) {
  brush_ = color & raster::kRgbMask;
  update();
}

QSize TShape::CornerEllipse() const {
  if (corner_.isValid()) return corner_;
  const int s = std::min(width(), height()) / 4;
  return QSize(s, s);
}

void TShape::SetCornerEllipse(QSize size) {
  corner_ = size;
  update();
}

raster::Bitmap TShape::Render(raster::Pixel outside) const {
  raster::Bitmap bitmap(width(), height(), outside);
  raster::Canvas canvas(bitmap);
  canvas.SetPenColor(pen_);
  canvas.SetBrushColor(brush_);
  const QSize corner = CornerEllipse();
  // Rounded rectangle over the whole box (0, 0, W, H): pen outline, brush inside.
  canvas.RoundRect(0, 0, width(), height(), corner.width(), corner.height());
  return bitmap;
}

void TShape::paintEvent(QPaintEvent* event) {
  // A key colour that is neither the pen's nor the brush's marks the pixels left outside.
  raster::Pixel key = raster::Rgb(255, 0, 255);
  while (key == pen_ || key == brush_) key = (key + 1) & raster::kRgbMask;
  // Made for each paint and not kept: the shape is rarely painted, and then quickly.
  const QImage shown = ToMaskedQImage(Render(key), key);
  const QRect part = event->rect() & rect();
  QPainter painter(this);
  painter.drawImage(part.topLeft(), shown, part);
}
