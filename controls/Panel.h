#pragma once

#include <QString>
#include <QWidget>

#include "raster/Bitmap.h"

// The class library's panel: a box in its colour with a 1-pixel 3D bevel at its edge and an
// optional caption centred on it. Children are ordinary child widgets.
class TPanel : public QWidget {
  Q_OBJECT

 public:
  enum class Bevel { None, Raised, Lowered };

  explicit TPanel(QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);

  // Raised (the default): top and left white, bottom and right shadow; Lowered swaps them.
  Bevel BevelOuter() const { return bevel_; }
  void SetBevelOuter(Bevel bevel);

  raster::Pixel Color() const { return color_; }
  void SetColor(raster::Pixel color);

  // A dotted focus frame along the inside of `box` (panel coordinates), drawn over the panel's own
  // pixels only; an empty box shows none.
  QRect FocusFrame() const { return focus_frame_; }
  void SetFocusFrame(const QRect& box);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  Bevel bevel_ = Bevel::Raised;
  raster::Pixel color_;
  QRect focus_frame_;
};
