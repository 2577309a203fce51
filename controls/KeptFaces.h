#pragma once

#include <QImage>
#include <QSize>
#include <array>
#include <bitset>
#include <functional>

class QPainter;

// The faces of a control, drawn once for each of its states and kept, so that a repaint copies
// the face instead of drawing it again. A face is kept from the second time its state is painted
// (most states are shown once, at start-up, or never), in the format and at the whole pixel ratio
// of the surface painted on, so that its pixels are those of drawing it there; on any other
// surface (a pixmap, a fractional ratio) the face is drawn directly.
class TKeptFaces {
 public:
  static constexpr int kStates = 16;

  // Paints the face of `state` (0 to kStates - 1), `size` logical pixels at the painter's origin:
  // a kept copy, or what `draw` paints with the painter it is given (the caller's own, or one on
  // a new face), so `draw` sets the font, pen and brush it uses and covers the whole face.
  void Paint(QPainter& painter, QSize size, int state, const std::function<void(QPainter&)>& draw);

  // Every face is drawn again: call after anything that changes how a face looks.
  void Forget();

 private:
  std::array<QImage, kStates> faces_;
  std::bitset<kStates> painted_;  // the states painted once
  // What the kept faces were drawn for.
  QSize size_;
  int ratio_ = 0;
  QImage::Format format_ = QImage::Format_Invalid;
};
