#include "controls/FFPBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <exception>

#include "platform/BitmapImage.h"
#include "platform/SystemColors.h"

TFlickerFreePaintBox::TFlickerFreePaintBox(QWidget* parent) : QWidget(parent), color_(clBtnFace) {
  // Qt's stand-in for answering the erase-background message: nothing is painted under the
  // buffer, so whatever is not copied keeps its old pixels.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
}

void TFlickerFreePaintBox::SetColor(raster::Pixel color) {
  color = color & raster::kRgbMask;
  if (color == color_) return;
  color_ = color;
  update();
}

void TFlickerFreePaintBox::PaintInto(raster::Bitmap& buffer) {
  buffer.SetSize(width(), height());
  PaintPart(buffer, raster::Box{0, 0, width(), height()});
}

void TFlickerFreePaintBox::PaintPart(raster::Bitmap& buffer, raster::Box box) {
  painting_ = box;
  const struct Done {
    std::optional<raster::Box>& painting;
    ~Done() { painting.reset(); }
  } done{painting_};
  raster::Canvas canvas(buffer);
  canvas.SetBrushColor(color_);
  canvas.FillRect(box.left, box.top, box.right, box.bottom);
  if (on_paint_) on_paint_(this, canvas);
}

raster::Box TFlickerFreePaintBox::PaintBox() const {
  return painting_.value_or(raster::Box{0, 0, width(), height()});
}

void TFlickerFreePaintBox::paintEvent(QPaintEvent* event) {
  if (!on_paint_) return;  // nothing is copied: the control keeps what it showed
  if (buffer_.Width() != width() || buffer_.Height() != height()) {
    buffer_.SetSize(width(), height());  // no fill: a paint fills its part before the owner draws
    image_ = buffer_.IsEmpty() ? QImage() : QImage(width(), height(), QImage::Format_RGB32);
  }
  const QRect dirty = event->rect() & rect();
  if (dirty.isEmpty()) return;
  const raster::Box box{dirty.left(), dirty.top(), dirty.right() + 1, dirty.bottom() + 1};
  try {
    PaintPart(buffer_, box);
  } catch (const std::exception& e) {
    // An exception must not cross Qt's event delivery; a failed paint copies nothing.
    qWarning("TFlickerFreePaintBox: paint handler failed: %s", e.what());
    return;
  } catch (...) {
    qWarning("TFlickerFreePaintBox: paint handler failed");
    return;
  }
  // The painted part goes into the kept image opaque: Qt takes Format_RGB32 to be 0xffRRGGBB, and
  // where the window's store has alpha (Wayland) a zero top byte shows as black.
  CopyToQImage(buffer_, box, image_);
  // The painted part in one opaque copy from the image; Qt clips it to the region.
  QPainter painter(this);
  painter.drawImage(dirty.topLeft(), image_, dirty);
}

void TFlickerFreePaintBox::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (event->button() == Qt::LeftButton) left_pressed_ = true;
  Q_EMIT MouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TFlickerFreePaintBox::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  const bool click = event->button() == Qt::LeftButton && left_pressed_ && rect().contains(p);
  if (event->button() == Qt::LeftButton) left_pressed_ = false;
  // As in the class library: the click comes before the mouse-up event.
  if (click) {
    click_at_ = ClickPlace{p, event->globalPosition().toPoint()};
    Q_EMIT Click();
    click_at_.reset();
  }
  Q_EMIT MouseUp(event->button(), event->modifiers(), p.x(), p.y());
}

void TFlickerFreePaintBox::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  Q_EMIT MouseMove(event->modifiers(), p.x(), p.y());
}

void TFlickerFreePaintBox::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Home:
      if (focus_cue_.KeyUsed()) Q_EMIT FocusCueChanged(true);
      Q_EMIT KeyDown(event->key(), event->modifiers());
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void TFlickerFreePaintBox::focusInEvent(QFocusEvent* event) {
  focus_cue_.FocusIn(event->reason());
  Q_EMIT FocusCueChanged(focus_cue_.Shown(*this));
  Q_EMIT Enter();
}

void TFlickerFreePaintBox::focusOutEvent(QFocusEvent*) {
  Q_EMIT FocusCueChanged(false);
  Q_EMIT Exit();
}

void TFlickerFreePaintBox::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  Q_EMIT MouseLeave();
}
