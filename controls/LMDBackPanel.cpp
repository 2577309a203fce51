#include "controls/LMDBackPanel.h"

#include <QPainter>

#include "platform/Bevel.h"
#include "platform/SystemColors.h"

TLMDBackPanel::TLMDBackPanel(QWidget* parent) : QWidget(parent), color_(ToQColor(clBtnFace)) {
  // The panel paints its own background (or none at all); Qt must not fill it.
  setAutoFillBackground(false);
  UpdateOpacity();
}

// An opaque panel covers every pixel: Qt need not paint what lies below it.
void TLMDBackPanel::UpdateOpacity() {
  setAttribute(Qt::WA_OpaquePaintEvent, !transparent_ && color_.alpha() == 255);
}

void TLMDBackPanel::SetColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  UpdateOpacity();
  update();
}

void TLMDBackPanel::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  UpdateOpacity();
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
