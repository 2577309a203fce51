#pragma once

#include <QColor>
#include <QWidget>

// The component pack's progress fill: a bar inside a 1-pixel lowered outer bevel, filled from the
// left with a solid brush in proportion to Position within Minimum..Maximum; no text. The inside
// not yet filled shows the fill's colour (the button face).
class TLMDProgressFill : public QWidget {
  Q_OBJECT

 public:
  explicit TLMDProgressFill(QWidget* parent = nullptr);

  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }
  // Sets both ends at once; throws std::invalid_argument unless minimum < maximum. The position
  // is clamped into the new range.
  void SetRange(int minimum, int maximum);

  // The position, kept within Minimum..Maximum (values outside are clamped); repaints when it
  // changes.
  int Position() const { return position_; }
  void SetPosition(int position);

  // The solid brush of the filled part.
  QColor BarColor() const { return bar_color_; }
  void SetBarColor(const QColor& color);

  // The inside that is not filled.
  QColor Color() const { return color_; }
  void SetColor(const QColor& color);

  // The filled part in widget coordinates (see the pixel contract in the source); empty at the
  // minimum.
  QRect FilledRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int minimum_ = 0;
  int maximum_ = 100;
  int position_ = 0;
  QColor bar_color_;
  QColor color_;
};
