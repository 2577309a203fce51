#pragma once

#include "controls/Label.h"

// The three-dimensional text styles the trainer uses.
enum class T3DStyle {
  tdNone,          // the caption alone
  tdSunkenShadow,  // the caption pressed into the face (see TLMD3DLabel)
};

// The component pack's simple label with three-dimensional text: transparent unless given a
// background, the caption laid out like any label's. In the sunken-shadow style the caption is
// drawn three times: a copy in the button-shadow colour ShadowDepth pixels up and to the left, a
// copy in the button-highlight colour LightDepth pixels down and to the right, then the caption
// itself in the font colour on top, so it looks pressed into the face under light from the top
// left. The caption is laid out in the box less the depths on each side, so both copies stay
// inside it. With no style the depths change nothing.
class TLMD3DLabel : public TCustomLabel {
  Q_OBJECT

 public:
  explicit TLMD3DLabel(QWidget* parent = nullptr) : TCustomLabel(parent, true) {}

  T3DStyle Style() const { return style_; }
  void SetStyle(T3DStyle style);

  // Offsets of the highlight and shadow copies in pixels, 0 or more (negative values count as 0).
  int LightDepth() const { return light_depth_; }
  void SetLightDepth(int depth);
  int ShadowDepth() const { return shadow_depth_; }
  void SetShadowDepth(int depth);

  // The box the caption itself is laid out in.
  QRect TextRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  T3DStyle style_ = T3DStyle::tdNone;
  int light_depth_ = 2;
  int shadow_depth_ = 2;
};
