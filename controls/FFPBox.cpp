#include "controls/FFPBox.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <exception>

#include "controls/PaintSurface.h"
#include "platform/SystemColors.h"

namespace {

constexpr raster::Pixel kOpaque = 0xFF000000u;

// Whether `painter` draws into the store of `widget`'s own window on X11 where that window has no
// alpha: the X server then shows only the colour bits, whatever the top byte says.
bool DrawsIntoOpaqueX11Window(QPainter& painter, const QWidget& widget) {
  static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
  if (!x11) return false;
  const QWindow* window = widget.window()->windowHandle();
  QBackingStore* store = widget.backingStore();
  return window != nullptr && store != nullptr && !window->format().hasAlpha() &&
         PaintedSurface(painter) == store->paintDevice();
}

}  // namespace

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
  if (!on_paint_ || !owner_covers_box_) canvas.FillRect(box.left, box.top, box.right, box.bottom);
  if (on_paint_) on_paint_(this, canvas);
}

raster::Box TFlickerFreePaintBox::PaintBox() const {
  return painting_.value_or(raster::Box{0, 0, width(), height()});
}

void TFlickerFreePaintBox::paintEvent(QPaintEvent* event) {
  if (!on_paint_) return;  // nothing is copied: the control keeps what it showed
  if (buffer_.Width() != width() || buffer_.Height() != height())
    buffer_.SetSize(width(), height());  // no fill: a paint fills its part before the owner draws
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
  QPainter painter(this);
  // Qt takes Format_RGB32 to be 0xffRRGGBB, and where what it draws on keeps alpha (Wayland's
  // windows, a grab) a zero top byte shows as black: there the painted part gets its top bytes set
  // in the buffer itself. A paint fills its part before the owner draws, so the owner never meets
  // them.
  if (!DrawsIntoOpaqueX11Window(painter, *this)) {
    for (int y = box.top; y < box.bottom; ++y) {
      raster::Pixel* row = buffer_.Row(y);
      for (int x = box.left; x < box.right; ++x) row[x] |= kOpaque;
    }
  }
  {
    // The painted part in one opaque copy, straight from the buffer; Qt clips it to the region.
    const QImage shown(reinterpret_cast<const uchar*>(buffer_.Data()), width(), height(),
                       width() * static_cast<int>(sizeof(raster::Pixel)), QImage::Format_RGB32);
    painter.drawImage(dirty.topLeft(), shown, dirty);
  }
  // Every paint fills its part again before it is shown, so nothing of the buffer is needed
  // between paints: after a paint of the whole control it goes back to the system, and only the
  // rows that small paints (a stamp's, the outline's) touch are held between them.
  if (dirty == rect()) buffer_ = raster::Bitmap();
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
