#pragma once

#include <QString>
#include <QWidget>

#include "raster/Bitmap.h"

// What the class library's labels share: a caption in the label's font and font colour, aligned
// inside the label's fixed box, on one line or word-wrapped over several, drawn either on the
// parent (transparent) or on a box of the label's colour.
class TCustomLabel : public QWidget {
  Q_OBJECT

 public:
  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);

  // Qt alignment flags inside the label's box; centred at the top by default.
  Qt::Alignment Alignment() const { return alignment_; }
  void SetAlignment(Qt::Alignment alignment);

  // Breaks the caption into several lines at word boundaries to fit the width.
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool on);

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool on);

  // The background colour when not transparent.
  raster::Pixel Color() const { return color_; }
  void SetColor(raster::Pixel color);

  raster::Pixel FontColor() const { return font_color_; }
  void SetFontColor(raster::Pixel color);

 protected:
  TCustomLabel(QWidget* parent, bool transparent);
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  Qt::Alignment alignment_ = Qt::AlignHCenter | Qt::AlignTop;
  bool word_wrap_ = false;
  bool transparent_;
  raster::Pixel color_;
  raster::Pixel font_color_;
};

// The class library's label: opaque in the button-face colour unless made transparent.
class TLabel : public TCustomLabel {
  Q_OBJECT

 public:
  explicit TLabel(QWidget* parent = nullptr) : TCustomLabel(parent, false) {}
};

// The component pack's simple label: transparent unless given a background.
class TLMDSimpleLabel : public TCustomLabel {
  Q_OBJECT

 public:
  explicit TLMDSimpleLabel(QWidget* parent = nullptr) : TCustomLabel(parent, true) {}
};
