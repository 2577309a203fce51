#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include "controls/FocusCue.h"
#include "controls/KeptFaces.h"
#include "raster/Bitmap.h"

// The class library's speed button in its classic, non-flat look: a raised 3D face that shows a
// glyph and/or a caption, and that can stay down. Buttons with the same non-zero GroupIndex and
// the same parent widget form a group in which at most one button is down.
class TSpeedButton : public QWidget {
  Q_OBJECT

 public:
  explicit TSpeedButton(QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);

  // 0 (the default) makes a plain push button that never stays down.
  int GroupIndex() const { return group_index_; }
  void SetGroupIndex(int index);

  // Whether a click on the down button (or SetDown(false)) releases it, so that the whole group
  // may be up. Setting it sets it for the whole group. Defaults to true: every group of this
  // program lets all its buttons be up.
  bool AllowAllUp() const { return allow_all_up_; }
  void SetAllowAllUp(bool allow);

  bool Down() const { return down_; }
  // SetDown(true) puts the button down and releases the group's other down button; SetDown(false)
  // releases it (refused when AllowAllUp is off). Ignored for GroupIndex 0.
  void SetDown(bool down);

  // One glyph image; the colour of its bottom-left pixel is transparent. An empty bitmap means no
  // glyph. The button keeps a copy.
  const raster::Bitmap& Glyph() const { return glyph_; }
  void SetGlyph(const raster::Bitmap& glyph);

  // Caption colour (enabled state).
  raster::Pixel FontColor() const { return font_color_; }
  void SetFontColor(raster::Pixel color);

  // Where the glyph and the caption go inside the face: a unit of glyph, 4 pixels of spacing (only
  // when both are present) and caption, centred in the face's inner box; the glyph left of the
  // caption. Offset by (1, 1) when the button shows pressed. Exposed for tests.
  QRect GlyphRect() const;
  QRect CaptionRect() const;

 Q_SIGNALS:
  // A left press and release inside the button, after the down state has been updated.
  void Click();
  // Every change of Down(), whether by a click, by code, or by another button of the group.
  void DownChanged(bool down);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  // How the face looks: raised, held down by the mouse, or staying down (sunken with a dither).
  enum class Look { Up, Pressed, Down };

  QList<TSpeedButton*> GroupMates() const;
  void ApplyDown(bool down);  // changes down_ alone, with repaint and signal
  bool ShowsPressed() const { return look_ != Look::Up; }
  void SetLook(Look look);
  Look RestingLook() const { return down_ ? Look::Down : Look::Up; }
  void Layout(QRect* glyph, QRect* caption) const;
  // The whole button as it looks now, with or without the focus frame.
  void DrawFace(QPainter& painter, bool focus) const;

  QString caption_;
  int group_index_ = 0;
  bool allow_all_up_ = true;
  bool down_ = false;
  raster::Bitmap glyph_;
  raster::Pixel font_color_;
  Look look_ = Look::Up;
  bool dragging_ = false;  // a left press on this button is being held
  // The caption's size as last measured, with the caption and font it was measured in: every
  // paint lays the face out, and measuring the text again costs more than the rest of it.
  mutable bool measured_ = false;
  mutable QString measured_caption_;
  mutable QFont measured_font_;
  mutable QSize measured_size_;
  TKeptFaces faces_;
  TFocusCue focus_cue_;
};
