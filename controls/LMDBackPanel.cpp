#include "controls/LMDBackPanel.h"

#include <QPainter>

#include "platform/SystemColors.h"

void DrawBevelRing(QPainter& painter, const QRect& box, const QColor& top_left,
                   const QColor& bottom_right) {
  if (box.isEmpty()) return;
  const int l = box.left(), t = box.top(), w = box.width(), h = box.height();
  // Top row and left column, each one pixel short of the far corner.
  painter.fillRect(l, t, w - 1, 1, top_left);
  painter.fillRect(l, t, 1, h - 1, top_left);
  // Bottom row and right column over their whole length.
  painter.fillRect(l, t + h - 1, w, 1, bottom_right);
  painter.fillRect(l + w - 1, t, 1, h, bottom_right);
}

TLMDBackPanel::TLMDBackPanel(QWidget* parent) : QWidget(parent), color_(ToQColor(clBtnFace)) {
  // The panel paints its own background (or none at all); Qt must not fill it.
  setAutoFillBackground(false);
}

void TLMDBackPanel::SetColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  update();
}

void TLMDBackPanel::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  update();
}

void TLMDBackPanel::SetBevel(bool bevel) {
  if (bevel == bevel_) return;
  bevel_ = bevel;
  update();
}

void TLMDBackPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Opaque: every pixel gets the panel's colour. Transparent: the parent's pixels stay.
  if (!transparent_) painter.fillRect(rect(), color_);
  // The lowered line along the outermost ring of the panel.
  if (bevel_) DrawBevelRing(painter, rect(), ToQColor(clBtnShadow), ToQColor(clBtnHighlight));
}
