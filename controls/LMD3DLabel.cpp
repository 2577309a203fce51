/*
 * Keeps the style and both depths, each setter asking for a repaint, and paints from them:
 * paintEvent fills the background, takes the caption's box from TextRect and draws the text there
 * once, or three times at shifted positions.
 */
#include "controls/LMD3DLabel.h"

#include <QPainter>
#include <algorithm>

#include "platform/SystemColors.h"

void TLMD3DLabel::SetStyle(T3DStyle style) {
  style_ = style;
  update();
}

void TLMD3DLabel::SetLightDepth(int depth) {
  light_depth_ = std::max(depth, 0);
  update();
}

void TLMD3DLabel::SetShadowDepth(int depth) {
  shadow_depth_ = std::max(depth, 0);
  update();
}

QRect TLMD3DLabel::TextRect() const {
  if (style_ == T3DStyle::tdNone) return rect();
  // With both depths 2, a 100 x 20 label gives a 96 x 16 box at (2, 2): the shadow copy's box then
  // starts at column 0, the highlight copy's ends at column 99.
  return rect().adjusted(shadow_depth_, shadow_depth_, -light_depth_, -light_depth_);
}

void TLMD3DLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!Transparent()) painter.fillRect(rect(), ToQColor(Color()));
  if (Caption().isEmpty()) return;
  painter.setFont(font());
  const int flags =
      static_cast<int>(Alignment()) | (WordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
  const QRect text = TextRect();
  auto draw = [&](int offset, raster::Pixel colour) {
    painter.setPen(ToQColor(colour));
    painter.drawText(text.translated(offset, offset), flags, Caption());
  };
  // Shadow first, then highlight over it, then the caption over both.
  if (style_ == T3DStyle::tdSunkenShadow) {
    draw(-shadow_depth_, clBtnShadow);
    draw(light_depth_, clBtnHighlight);
  }
  draw(0, FontColor());
}
