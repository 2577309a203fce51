#include "controls/SpeedButton.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/Bevel.h"
#include "platform/BitmapImage.h"
#include "platform/SystemColors.h"

namespace {

constexpr int kEdge = 2;     // width of the 3D frame around the inner box
constexpr int kSpacing = 4;  // between glyph and caption

// Every pixel of `glyph` that is not `transparent` becomes `colour`, the others fully transparent:
// the shape of the glyph, for the embossed disabled look.
QImage Silhouette(const raster::Bitmap& glyph, raster::Pixel transparent, raster::Pixel colour) {
  raster::Bitmap flat(glyph.Width(), glyph.Height(), colour);
  const raster::Pixel hole = colour ^ raster::kRgbMask;  // any value other than `colour`
  for (int y = 0; y < glyph.Height(); ++y)
    for (int x = 0; x < glyph.Width(); ++x)
      if (glyph.PixelAt(x, y) == transparent) flat.SetPixel(x, y, hole);
  return ToMaskedQImage(flat, hole);
}

// The dither of a button that stays down: pixel (x, y) of `box` is white where x + y is odd and
// button face where it is even (in the button's coordinates).
void FillDither(QPainter& painter, const QRect& box) {
  if (box.isEmpty()) return;
  QImage dither(box.size(), QImage::Format_RGB32);
  const QRgb face = ToQColor(clBtnFace).rgb(), light = ToQColor(clBtnHighlight).rgb();
  for (int y = 0; y < box.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(dither.scanLine(y));
    for (int x = 0; x < box.width(); ++x)
      row[x] = ((box.left() + x + box.top() + y) & 1) ? light : face;
  }
  painter.drawImage(box.topLeft(), dither);
}

}  // namespace

TSpeedButton::TSpeedButton(QWidget* parent) : QWidget(parent), font_color_(clBtnText) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);  // the face covers every pixel
}

void TSpeedButton::SetCaption(const QString& caption) {
  caption_ = caption;
  faces_.Forget();
  update();
}

void TSpeedButton::SetFontColor(raster::Pixel color) {
  font_color_ = color & raster::kRgbMask;
  faces_.Forget();
  update();
}

void TSpeedButton::SetGlyph(const raster::Bitmap& glyph) {
  glyph_ = glyph;
  faces_.Forget();
  update();
}

QList<TSpeedButton*> TSpeedButton::GroupMates() const {
  QList<TSpeedButton*> mates;
  if (group_index_ == 0 || parentWidget() == nullptr) return mates;
  for (TSpeedButton* b : parentWidget()->findChildren<TSpeedButton*>(Qt::FindDirectChildrenOnly))
    if (b != this && b->group_index_ == group_index_) mates.append(b);
  return mates;
}

void TSpeedButton::SetGroupIndex(int index) {
  group_index_ = index;
  if (group_index_ == 0) {
    if (down_) ApplyDown(false);
  } else if (down_) {
    for (TSpeedButton* mate : GroupMates())
      if (mate->down_) mate->ApplyDown(false);
  }
}

void TSpeedButton::SetAllowAllUp(bool allow) {
  allow_all_up_ = allow;
  for (TSpeedButton* mate : GroupMates()) mate->allow_all_up_ = allow;
}

void TSpeedButton::SetDown(bool down) {
  if (group_index_ == 0 || down == down_) return;
  if (!down && !allow_all_up_) return;
  ApplyDown(down);
  if (!down) return;
  for (TSpeedButton* mate : GroupMates())
    if (mate->down_) mate->ApplyDown(false);
}

void TSpeedButton::ApplyDown(bool down) {
  down_ = down;
  if (!dragging_) look_ = RestingLook();
  update();
  // A screen reader hears the button go down or up, whoever moved it.
  QAccessible::State changed;
  changed.checked = true;
  changed.pressed = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
  Q_EMIT DownChanged(down_);
}

void TSpeedButton::SetLook(Look look) {
  if (look == look_) return;
  look_ = look;
  update();
}

void TSpeedButton::Layout(QRect* glyph, QRect* caption) const {
  const QRect inner = rect().adjusted(kEdge, kEdge, -kEdge, -kEdge);
  const QSize glyph_size(glyph_.Width(), glyph_.Height());
  if (!measured_ || measured_caption_ != caption_ || measured_font_ != font()) {
    const QFontMetrics metrics(font());
    measured_size_ = caption_.isEmpty()
                         ? QSize(0, 0)
                         : QSize(metrics.horizontalAdvance(caption_), metrics.height());
    measured_ = true;
    measured_caption_ = caption_;
    measured_font_ = font();
  }
  const QSize text_size = measured_size_;
  const int spacing = glyph_size.width() > 0 && text_size.width() > 0 ? kSpacing : 0;
  const int total = glyph_size.width() + spacing + text_size.width();
  // The unit is centred horizontally; each part is centred vertically on its own, halves of odd
  // remainders going down.
  const int margin = (inner.width() - total) / 2;
  const int shift = ShowsPressed() ? 1 : 0;
  const QPoint origin = inner.topLeft() + QPoint(shift, shift);
  *glyph =
      QRect(origin + QPoint(margin, (inner.height() - glyph_size.height() + 1) / 2), glyph_size);
  *caption = QRect(origin + QPoint(margin + glyph_size.width() + spacing,
                                   (inner.height() - text_size.height() + 1) / 2),
                   text_size);
}

QRect TSpeedButton::GlyphRect() const {
  QRect glyph, caption;
  Layout(&glyph, &caption);
  return glyph;
}

QRect TSpeedButton::CaptionRect() const {
  QRect glyph, caption;
  Layout(&glyph, &caption);
  return caption;
}

void TSpeedButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool focus = focus_cue_.Shown(*this);
  const int state = static_cast<int>(look_) * 4 + (isEnabled() ? 2 : 0) + (focus ? 1 : 0);
  faces_.Paint(painter, size(), state, [this, focus](QPainter& on) { DrawFace(on, focus); });
}

void TSpeedButton::DrawFace(QPainter& painter, bool focus) const {
  const QRect all = rect();
  const QRect ring2 = all.adjusted(1, 1, -1, -1);
  // The whole button in button face, then two bevel rings at its edge.
  painter.fillRect(all, ToQColor(clBtnFace));
  if (look_ == Look::Up) {
    // Raised: white / black outside, face / shadow inside.
    DrawBevelRing(painter, all, ToQColor(clBtnHighlight), ToQColor(cl3DDkShadow));
    DrawBevelRing(painter, ring2, ToQColor(clBtnFace), ToQColor(clBtnShadow));
  } else {
    // Sunken: shadow / white outside, black / face inside.
    DrawBevelRing(painter, all, ToQColor(clBtnShadow), ToQColor(clBtnHighlight));
    DrawBevelRing(painter, ring2, ToQColor(cl3DDkShadow), ToQColor(clBtnFace));
  }
  if (look_ == Look::Down) FillDither(painter, all.adjusted(kEdge, kEdge, -kEdge, -kEdge));

  QRect glyph_box, caption_box;
  Layout(&glyph_box, &caption_box);
  const raster::Pixel transparent = glyph_.PixelAt(0, glyph_.Height() - 1);
  const bool enabled = isEnabled();
  if (!glyph_.IsEmpty()) {
    // Enabled: the glyph without its transparent colour at its box's top left. Disabled: its
    // silhouette in white one pixel right and down, then in shadow at the box itself.
    if (enabled) {
      painter.drawImage(glyph_box.topLeft(), ToMaskedQImage(glyph_, transparent));
    } else {
      painter.drawImage(glyph_box.topLeft() + QPoint(1, 1),
                        Silhouette(glyph_, transparent, clBtnHighlight));
      painter.drawImage(glyph_box.topLeft(), Silhouette(glyph_, transparent, clBtnShadow));
    }
  }
  if (!caption_.isEmpty()) {
    // The caption in its box; disabled embossed like the glyph.
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    painter.setFont(font());
    if (enabled) {
      painter.setPen(ToQColor(font_color_));
    } else {
      painter.setPen(ToQColor(clBtnHighlight));
      painter.drawText(caption_box.translated(1, 1), flags, caption_);
      painter.setPen(ToQColor(clBtnShadow));
    }
    painter.drawText(caption_box, flags, caption_);
  }
  if (focus) DrawFocusFrame(painter, all.adjusted(3, 3, -3, -3));
}

void TSpeedButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = true;
  if (!down_) SetLook(Look::Pressed);
}

void TSpeedButton::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return;
  const bool inside = rect().contains(event->position().toPoint());
  SetLook(inside && !down_ ? Look::Pressed : RestingLook());
}

void TSpeedButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragging_) return;
  dragging_ = false;
  const bool inside = rect().contains(event->position().toPoint());
  if (inside && group_index_ != 0) SetDown(!down_);
  SetLook(RestingLook());
  if (inside) Q_EMIT Click();
}

void TSpeedButton::changeEvent(QEvent* event) {
  measured_ = false;  // a font, style or screen change may measure the caption differently
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) faces_.Forget();
  // A button disabled while held forgets the press.
  if (event->type() == QEvent::EnabledChange && !isEnabled() && dragging_) {
    dragging_ = false;
    SetLook(RestingLook());
  }
  QWidget::changeEvent(event);
}

void TSpeedButton::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (focus_cue_.KeyUsed()) update();
  if (event->isAutoRepeat()) return;  // a held key is one press
  if (group_index_ != 0) SetDown(!down_);
  Q_EMIT Click();
}

void TSpeedButton::focusInEvent(QFocusEvent* event) {
  focus_cue_.FocusIn(event->reason());
  QWidget::focusInEvent(event);  // repaints, as QWidget does on focus out too
}
