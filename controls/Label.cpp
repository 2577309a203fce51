#include "controls/Label.h"

#include <QPainter>

#include "platform/SystemColors.h"

TCustomLabel::TCustomLabel(QWidget* parent, bool transparent)
    : QWidget(parent), transparent_(transparent), color_(clBtnFace), font_color_(clWindowText) {}

void TCustomLabel::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void TCustomLabel::SetAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

void TCustomLabel::SetWordWrap(bool on) {
  word_wrap_ = on;
  update();
}

void TCustomLabel::SetTransparent(bool on) {
  transparent_ = on;
  update();
}

void TCustomLabel::SetColor(raster::Pixel color) {
  color_ = color & raster::kRgbMask;
  update();
}

void TCustomLabel::SetFontColor(raster::Pixel color) {
  font_color_ = color & raster::kRgbMask;
  update();
}

void TCustomLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Opaque: every pixel of the box in the label's colour first.
  if (!transparent_) painter.fillRect(rect(), ToQColor(color_));
  if (caption_.isEmpty()) return;
  // The caption clipped to the box, aligned, on one line or wrapped at words.
  painter.setFont(font());
  painter.setPen(ToQColor(font_color_));
  const int flags =
      static_cast<int>(alignment_) | (word_wrap_ ? Qt::TextWordWrap : Qt::TextSingleLine);
  painter.drawText(rect(), flags, caption_);
}
