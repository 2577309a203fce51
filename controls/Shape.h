#pragma once

#include <QSize>
#include <QWidget>

#include "raster/Bitmap.h"

// The class library's shape, as a rounded rectangle: the control's whole box with corners rounded
// by a quarter of a corner ellipse, filled with the brush colour and outlined in the 1-pixel pen.
// Pixels outside the outline show the parent.
class TShape : public QWidget {
  Q_OBJECT

 public:
  explicit TShape(QWidget* parent = nullptr);

  raster::Pixel PenColor() const { return pen_; }
  void SetPenColor(raster::Pixel color);
  raster::Pixel BrushColor() const { return brush_; }
  void SetBrushColor(raster::Pixel color);

  // Width and height of the corner ellipse. Until one is set, min(width, height) / 4 for both, as
  // the class library chooses it.
  QSize CornerEllipse() const;
  void SetCornerEllipse(QSize size);

  // The shape as drawn, width() x height(); pixels outside the outline are `outside`.
  raster::Bitmap Render(raster::Pixel outside) const;
  // The part of Render inside `part` (within the control), as a bitmap of the part's size.
  raster::Bitmap RenderPart(const QRect& part, raster::Pixel outside) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  raster::Pixel pen_ = 0;
  raster::Pixel brush_;
  QSize corner_;  // invalid until set
};
