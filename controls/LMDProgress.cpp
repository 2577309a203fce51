#include "controls/LMDProgress.h"

#include <QAccessible>
#include <QPainter>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/Bevel.h"
#include "platform/SystemColors.h"

namespace {

constexpr int kBevel = 2;  // width of the lowered bevel
constexpr int kGap = 2;    // space between the bevel and the blocks and between two blocks

}  // namespace

TLMDProgress::TLMDProgress(QWidget* parent)
    : QWidget(parent), bar_color_(ToQColor(clActiveCaption)), color_(ToQColor(clBtnFace)) {
  setAutoFillBackground(false);
  // The bevel and an opaque background colour cover every pixel.
  setAttribute(Qt::WA_OpaquePaintEvent, color_.alpha() == 255);
}

void TLMDProgress::SetSegments(int segments) {
  if (segments < 1)
    throw std::invalid_argument("TLMDProgress: " + std::to_string(segments) +
                                " segments; at least 1 needed");
  if (segments == segments_) return;
  segments_ = segments;
  update();
}

void TLMDProgress::SetMaximum(int maximum) {
  if (maximum < 1)
    throw std::invalid_argument("TLMDProgress: maximum " + std::to_string(maximum) + " is below 1");
  if (maximum == maximum_) return;
  maximum_ = maximum;
  value_ = std::min(value_, maximum_);
  update();
}

void TLMDProgress::SetValue(int value) {
  value = std::clamp(value, 0, maximum_);
  if (value == value_) return;
  value_ = value;
  update();
  QAccessibleValueChangeEvent event(this, value_);
  QAccessible::updateAccessibility(&event);
}

void TLMDProgress::StepIt() {
  SetValue(
      static_cast<int>(std::clamp<long long>(static_cast<long long>(value_) + step_, 0, maximum_)));
}

int TLMDProgress::FilledSegments() const {
  return static_cast<int>(static_cast<long long>(value_) * segments_ / maximum_);
}

void TLMDProgress::SetBarColor(const QColor& color) {
  if (color == bar_color_) return;
  bar_color_ = color;
  update();
}

void TLMDProgress::SetColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  setAttribute(Qt::WA_OpaquePaintEvent, color_.alpha() == 255);
  update();
}

void TLMDProgress::SetOnGetColor(TGetColorEvent handler) {
  on_get_color_ = std::move(handler);
  update();
}

// The blocks share the area inside the bevel less a 2-pixel margin, of width A. Each block is
// (A - 2 (N - 1)) div N wide and 2 pixels from the next; the last one reaches the area's right
// edge and takes the remainder. Blocks span the area's full height. A meter too small for its
// blocks gives empty boxes.
QRect TLMDProgress::SegmentRect(int segment) const {
  if (segment < 0 || segment >= segments_)
    throw std::out_of_range("TLMDProgress: segment " + std::to_string(segment) + " outside 0.." +
                            std::to_string(segments_ - 1));
  const QRect area = rect().adjusted(kBevel + kGap, kBevel + kGap, -kBevel - kGap, -kBevel - kGap);
  const int block = (area.width() - kGap * (segments_ - 1)) / segments_;
  if (area.isEmpty() || block <= 0) return {};
  const int left = area.left() + segment * (block + kGap);
  const int width = segment == segments_ - 1 ? area.right() + 1 - left : block;
  return {left, area.top(), width, area.height()};
}

void TLMDProgress::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Classic sunken edge: outer ring shadow / highlight, inner ring black / button face.
  const QRect outer = rect();
  DrawBevelRing(painter, outer, ToQColor(clBtnShadow), ToQColor(clBtnHighlight));
  DrawBevelRing(painter, outer.adjusted(1, 1, -1, -1), ToQColor(cl3DDkShadow), ToQColor(clBtnFace));
  // Everything inside the bevel in the background colour: gaps and unfilled blocks.
  painter.fillRect(outer.adjusted(kBevel, kBevel, -kBevel, -kBevel), color_);
  // Each filled block wholly in its colour (the handler's answer, or the bar colour).
  const int filled = FilledSegments();
  for (int segment = 0; segment < filled; ++segment) {
    const QColor colour = on_get_color_ ? on_get_color_(segment, bar_color_) : bar_color_;
    painter.fillRect(SegmentRect(segment), colour);
  }
}
