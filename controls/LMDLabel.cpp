/*
 * Paints in layers, background, two bevel rings, then caption, with TextRect giving the box that
 * both clips and lays out the text.
 */
#include "controls/LMDLabel.h"

#include <QPainter>

#include "platform/Bevel.h"
#include "platform/SystemColors.h"

TLMDLabel::TLMDLabel(QWidget* parent) : TCustomLabel(parent, false) {}

QRect TLMDLabel::TextRect() const {
  return rect().adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth);
}

void TLMDLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!Transparent()) painter.fillRect(rect(), ToQColor(Color()));
  // Lowered twice: the outer ring shadow over highlight, the inner one dark shadow over face.
  DrawBevelRing(painter, rect(), ToQColor(clBtnShadow), ToQColor(clBtnHighlight));
  DrawBevelRing(painter, rect().adjusted(1, 1, -1, -1), ToQColor(cl3DDkShadow),
                ToQColor(clBtnFace));
  if (Caption().isEmpty()) return;
  // Set only after the rings are drawn, since it would cut them off too; without it, a caption too
  // big for the box would run over them.
  painter.setClipRect(TextRect());
  painter.setFont(font());
  painter.setPen(ToQColor(FontColor()));
  const int flags =
      static_cast<int>(Alignment()) | (WordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
  painter.drawText(TextRect(), flags, Caption());
}
