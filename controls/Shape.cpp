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

raster::Bitmap TShape::Render(raster::Pixel outside) const { return RenderPart(rect(), outside); }

raster::Bitmap TShape::RenderPart(const QRect& part, raster::Pixel outside) const {
  raster::Bitmap bitmap(part.width(), part.height(), outside);
  raster::Canvas canvas(bitmap);
  canvas.SetPenColor(pen_);
  canvas.SetBrushColor(brush_);
  const QSize corner = CornerEllipse();
  // Rounded rectangle over the whole box (0, 0, W, H), moved so that the part's corner is the
  // bitmap's: pen outline, brush inside; the canvas clips the rest.
  canvas.RoundRect(-part.left(), -part.top(), width() - part.left(), height() - part.top(),
                   corner.width(), corner.height());
  return bitmap;
}

void TShape::paintEvent(QPaintEvent* event) {
  // A key colour that is neither the pen's nor the brush's marks the pixels left outside.
  raster::Pixel key = raster::Rgb(255, 0, 255);
  while (key == pen_ || key == brush_) key = (key + 1) & raster::kRgbMask;
  // The part to paint a band of rows at a time, each drawn for the paint alone: the shape is
  // rarely painted, and no paint needs a picture of the whole control (348 KB for the panel's).
  constexpr int kBandRows = 32;
  const QRect part = event->rect() & rect();
  QPainter painter(this);
  for (int top = part.top(); top <= part.bottom(); top += kBandRows) {
    const QRect band(part.left(), top, part.width(), std::min(kBandRows, part.bottom() + 1 - top));
    painter.drawImage(band.topLeft(), ToMaskedQImage(RenderPart(band, key), key));
  }
}
