#pragma once

#include "controls/Label.h"

// The component pack's full label: the caption inside a double lowered bevel, two rings deep, on
// the label's colour unless transparent. The caption is laid out in the box inside the rings.
class TLMDLabel : public TCustomLabel {
  Q_OBJECT

 public:
  explicit TLMDLabel(QWidget* parent = nullptr);

  // Width of the bevel on every side, in pixels.
  static constexpr int kBevelWidth = 2;

  // The box the caption is laid out in: the label's box without the bevel.
  QRect TextRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
