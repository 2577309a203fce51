#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

// Colour of one filled segment: the 0-based segment number counted from the left and the colour
// the meter proposes (its bar colour); the answer is the colour drawn.
using TGetColorEvent = std::function<QColor(int segment, QColor proposed)>;

// A segmented progress meter: Segments equal blocks inside a 2-pixel lowered bevel, of which the
// first Value * Segments div Maximum are filled; no text. The defaults are those of the main
// window's task meter: 5 segments, maximum 5, value 5, step 1.
class TLMDProgress : public QWidget {
  Q_OBJECT

 public:
  explicit TLMDProgress(QWidget* parent = nullptr);

  // Number of blocks; throws std::invalid_argument unless at least 1.
  int Segments() const { return segments_; }
  void SetSegments(int segments);

  // Largest value; throws std::invalid_argument unless at least 1. Lowering it below the value
  // lowers the value too.
  int Maximum() const { return maximum_; }
  void SetMaximum(int maximum);

  // The value, kept within 0..Maximum (values outside are clamped); repaints when it changes.
  int Value() const { return value_; }
  void SetValue(int value);

  int Step() const { return step_; }
  void SetStep(int step) { step_ = step; }
  // Value := Value + Step, clamped.
  void StepIt();

  // Number of filled segments: Value * Segments div Maximum.
  int FilledSegments() const;

  // Colour of filled segments when no handler changes it.
  QColor BarColor() const { return bar_color_; }
  void SetBarColor(const QColor& color);

  // Background inside the bevel: the gaps and the unfilled segments.
  QColor Color() const { return color_; }
  void SetColor(const QColor& color);

  // Asked once for every filled segment, left to right, whenever the meter paints.
  void SetOnGetColor(TGetColorEvent handler);

  // The box of segment `segment` in widget coordinates (see the pixel contract in the source).
  QRect SegmentRect(int segment) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int segments_ = 5;
  int maximum_ = 5;
  int value_ = 5;
  int step_ = 1;
  QColor bar_color_;
  QColor color_;
  TGetColorEvent on_get_color_;
};
