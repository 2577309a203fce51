#include "controls/LMDProgressFill.h"

#include <QPainter>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/Bevel.h"
#include "platform/SystemColors.h"

namespace {

constexpr int kBevel = 1;  // width of the lowered outer bevel

}  // namespace

TLMDProgressFill::TLMDProgressFill(QWidget* parent)
    : QWidget(parent), bar_color_(ToQColor(clHighlight)), color_(ToQColor(clBtnFace)) {}

void TLMDProgressFill::SetRange(int minimum, int maximum) {
  if (minimum >= maximum)
    throw std::invalid_argument("TLMDProgressFill: range " + std::to_string(minimum) + ".." +
                                std::to_string(maximum) + " is empty");
  minimum_ = minimum;
  maximum_ = maximum;
  position_ = std::clamp(position_, minimum_, maximum_);
  update();
}

void TLMDProgressFill::SetPosition(int position) {
  position = std::clamp(position, minimum_, maximum_);
  if (position == position_) return;
  position_ = position;
  update();
}

void TLMDProgressFill::SetBarColor(const QColor& color) {
  if (color == bar_color_) return;
  bar_color_ = color;
  update();
}

void TLMDProgressFill::SetColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  update();
}

// The inside of the bevel is A pixels wide; the fill takes its leftmost
// A * (Position - Minimum) div (Maximum - Minimum) columns over the inside's full height, so the
// maximum fills it exactly and any smaller position leaves at least one column short of it.
QRect TLMDProgressFill::FilledRect() const {
  const QRect inside = rect().adjusted(kBevel, kBevel, -kBevel, -kBevel);
  if (inside.isEmpty()) return {};
  const long long span = static_cast<long long>(maximum_) - minimum_;
  const long long done = static_cast<long long>(position_) - minimum_;
  const int width = static_cast<int>(inside.width() * done / span);
  return {inside.left(), inside.top(), width, inside.height()};
}

void TLMDProgressFill::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Lowered outer bevel: shadow along the top and left, highlight along the right and bottom.
  DrawBevelRing(painter, rect(), ToQColor(clBtnShadow), ToQColor(clBtnHighlight));
  painter.fillRect(rect().adjusted(kBevel, kBevel, -kBevel, -kBevel), color_);
  painter.fillRect(FilledRect(), bar_color_);
}
