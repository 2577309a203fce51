#include "controls/Label.h"

#include <QAccessible>
#include <QPainter>
#include <utility>

#include "platform/SystemColors.h"

TCustomLabel::TCustomLabel(QWidget* parent, bool transparent)
    : QWidget(parent), transparent_(transparent), color_(clBtnFace), font_color_(clWindowText) {}

void TCustomLabel::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  const QString before = std::exchange(caption_, caption);
  update();
  // A screen reader reads the new caption: as the label's text always, and as its name when the
  // label has no name of its own.
  QAccessibleTextUpdateEvent text(this, 0, before, caption_);
  QAccessible::updateAccessibility(&text);
  if (accessibleName().isEmpty()) {
    QAccessibleEvent name(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
  }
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
