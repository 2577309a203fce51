/*
 * Paints a flat box from back to front: fill, bevel ring, focus frame, then caption. The setters
 * store a value and schedule a repaint, and paintEvent later draws from what is stored. Moving the
 * focus frame repaints just its outline.
 */
#include "controls/Panel.h"

#include <QPainter>
#include <QRegion>

#include "controls/FocusCue.h"
#include "platform/Bevel.h"
#include "platform/SystemColors.h"

TPanel::TPanel(QWidget* parent) : QWidget(parent), color_(clBtnFace) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // the panel covers every pixel
}

void TPanel::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void TPanel::SetBevelOuter(Bevel bevel) {
  bevel_ = bevel;
  update();
}

void TPanel::SetColor(raster::Pixel color) {
  color_ = color & raster::kRgbMask;
  update();
}

void TPanel::SetFocusFrame(const QRect& box) {
  if (box == focus_frame_) return;
  // The 1-pixel outline of a box: for 10 x 10 it is 100 - 64 = 36 pixels. An empty box gives an
  // empty region, which repaints nothing.
  const auto ring = [](const QRect& r) { return QRegion(r) - QRegion(r.adjusted(1, 1, -1, -1)); };
  // Queued before the field is overwritten, or the old frame's dots would stay on screen.
  update(ring(focus_frame_));
  focus_frame_ = box;
  update(ring(focus_frame_));
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Every pixel in the panel's colour, then the bevel ring along the edge.
  painter.fillRect(rect(), ToQColor(color_));
  if (bevel_ == Bevel::Raised)
    DrawBevelRing(painter, rect(), ToQColor(clBtnHighlight), ToQColor(clBtnShadow));
  else if (bevel_ == Bevel::Lowered)
    DrawBevelRing(painter, rect(), ToQColor(clBtnShadow), ToQColor(clBtnHighlight));
  if (!focus_frame_.isEmpty()) DrawFocusFrame(painter, focus_frame_);
  if (caption_.isEmpty()) return;
  // The caption on one line, centred inside the bevel.
  const int edge = bevel_ == Bevel::None ? 0 : 1;
  painter.setFont(font());
  painter.setPen(ToQColor(clBtnText));
  painter.drawText(rect().adjusted(edge, edge, -edge, -edge), Qt::AlignCenter | Qt::TextSingleLine,
                   caption_);
}
