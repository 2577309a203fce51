#include "controls/FFPBox.h"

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
  buffer.SetSize(width(), height(), color_);
  if (!on_paint_) return;
  raster::Canvas canvas(buffer);
  on_paint_(this, canvas);
}

void TFlickerFreePaintBox::paintEvent(QPaintEvent*) {
  if (!on_paint_) return;  // nothing is copied: the control keeps what it showed
  raster::Bitmap buffer;   // lives for this paint only, freed on every way out
  try {
    PaintInto(buffer);
  } catch (const std::exception& e) {
    // An exception must not cross Qt's event delivery; a failed paint copies nothing.
    qWarning("TFlickerFreePaintBox: paint handler failed: %s", e.what());
    return;
  } catch (...) {
    qWarning("TFlickerFreePaintBox: paint handler failed");
    return;
  }
  // The whole buffer at (0, 0), opaque, one copy; Qt clips it to the region being painted.
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), ToQImage(buffer));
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

void TFlickerFreePaintBox::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  Q_EMIT MouseLeave();
}
