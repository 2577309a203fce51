#pragma once

#include <QWidget>

#include "raster/Bitmap.h"

// The class library's image: shows a picture at its top left, or centred, or shrunk to fit with
// its aspect kept, optionally without the picture's transparent colour. Where no picture pixel is
// drawn the parent shows through. Scaling picks the nearest source pixel, so no blended colour
// ever appears.
class TImage : public QWidget {
  Q_OBJECT

 public:
  explicit TImage(QWidget* parent = nullptr);

  // The image keeps a copy of the picture (or takes one no longer needed) and repaints.
  const raster::Bitmap& Picture() const { return picture_; }
  void SetPicture(const raster::Bitmap& picture);
  void SetPicture(raster::Bitmap&& picture);

  // Skip the picture's transparent colour: its bottom-left pixel's colour, unless the picture
  // has a fixed transparent colour of its own.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool on);

  bool Center() const { return center_; }
  void SetCenter(bool on);

  // A picture larger than the image is shrunk to fit, keeping its aspect; smaller ones keep their
  // size.
  bool Proportional() const { return proportional_; }
  void SetProportional(bool on);

  // The hint shown over the image when ShowHint is on.
  QString Hint() const { return hint_; }
  void SetHint(const QString& hint);
  bool ShowHint() const { return show_hint_; }
  void SetShowHint(bool on);

  // The box the picture is drawn into, in the image's coordinates.
  QRect DestRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void UpdateToolTip();

  raster::Bitmap picture_;
  bool transparent_ = false;
  bool center_ = false;
  bool proportional_ = false;
  QString hint_;
  bool show_hint_ = false;
};
