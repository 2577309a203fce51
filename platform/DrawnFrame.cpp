/*
 * Gives a window a painted frame and working caption buttons through an event filter, so the
 * window's own class needs no code for it. DrawFrameOnWayland attaches a DrawnFrame, strips the
 * window's flags and makes room for the frame around the content. After that, paint events go to
 * Paint and mouse events to Press, Move and Release, which share pressed_ and held_. ButtonBox
 * places the buttons for drawing and for hit tests alike, so the two agree. The attached object
 * also marks the window as framed, which FrameOf looks up.
 */
#include "platform/DrawnFrame.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/Bevel.h"
#include "platform/Fonts.h"
#include "platform/SystemColors.h"
#include "platform/WindowSystem.h"

namespace {

// A 4-pixel edge all round; the title bar, 18 pixels high, lies inside the top edge with one row
// of the face colour under it.
constexpr QMargins kMargins{4, 23, 4, 4};
// These add up to the top margin in kMargins: 4 of edge, 18 of title and 1 row of face make 23.
constexpr int kEdge = 4;
constexpr int kTitleHeight = 18;
constexpr QSize kButton{16, 14};

// The caption colours of the classic scheme for a window that is not the active one.
constexpr raster::Pixel kInactiveCaption = raster::Rgb(128, 128, 128);
constexpr raster::Pixel kInactiveCaptionText = raster::Rgb(212, 208, 200);

// A QObject child of its window, so it is deleted with it. Events that the filter answers with
// true never reach the window.
class DrawnFrame final : public QObject {
 public:
  DrawnFrame(QWidget* window, bool minimise, bool close)
      : QObject(window), window_(window), minimise_(minimise), close_(close) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    switch (event->type()) {
      case QEvent::Paint:
        Paint();
        return false;  // the window paints its own client area after
      case QEvent::WindowTitleChange:
      case QEvent::WindowIconChange:
      case QEvent::ActivationChange:
        window_->update(0, 0, window_->width(), kMargins.top());
        return false;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        return Press(static_cast<QMouseEvent*>(event));
      case QEvent::MouseMove:
        return Move(static_cast<QMouseEvent*>(event));
      case QEvent::MouseButtonRelease:
        return Release(static_cast<QMouseEvent*>(event));
      default:
        return false;
    }
  }

 private:
  enum class Button { kNone, kMinimise, kClose };

  QRect TitleBar() const { return QRect(kEdge, kEdge, window_->width() - 2 * kEdge, kTitleHeight); }

  // Close at the right end of the title bar, minimise two pixels left of it.
  QRect ButtonBox(Button button) const {
    const QRect title = TitleBar();
    // right() is the last pixel inside: in a window 300 wide the title ends at 295, close spans
    // 278 to 293 and minimise 260 to 275.
    const QRect close(QPoint(title.right() - 1 - kButton.width(), title.top() + 2), kButton);
    if (button == Button::kClose) return close_ ? close : QRect();
    if (button == Button::kMinimise && minimise_)
      return close.translated(close_ ? -(kButton.width() + 2) : 0, 0);
    // A null rectangle contains no point, so an absent button is never hit, and Paint skips it.
    return QRect();
  }

  Button ButtonAt(const QPoint& at) const {
    for (Button button : {Button::kClose, Button::kMinimise})
      if (ButtonBox(button).contains(at)) return button;
    return Button::kNone;
  }

  bool InFrame(const QPoint& at) const {
    return !window_->rect().marginsRemoved(kMargins).contains(at);
  }

  bool Press(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (!InFrame(at) || event->button() != Qt::LeftButton) return false;
    pressed_ = ButtonAt(at);
    held_ = pressed_ != Button::kNone;
    if (held_) {
      window_->update(ButtonBox(pressed_));
    } else if (event->type() == QEvent::MouseButtonPress && TitleBar().contains(at) &&
               window_->windowHandle() != nullptr) {
      // A Wayland program cannot place its own window, so the compositor takes over the drag. A
      // double click starts none.
      window_->windowHandle()->startSystemMove();
    }
    return true;
  }

  bool Move(QMouseEvent* event) {
    if (pressed_ == Button::kNone) return InFrame(event->position().toPoint());
    // Sliding off the pressed button raises it and sliding back sinks it again; a repaint is asked
    // for only when that changes.
    const bool held = ButtonBox(pressed_).contains(event->position().toPoint());
    if (held != held_) {
      held_ = held;
      window_->update(ButtonBox(pressed_));
    }
    return true;
  }

  bool Release(QMouseEvent* event) {
    if (pressed_ == Button::kNone) return InFrame(event->position().toPoint());
    const Button released = pressed_;
    const bool act = ButtonBox(released).contains(event->position().toPoint());
    // The press is cleared first, because close() runs the window's close handler before it
    // returns.
    pressed_ = Button::kNone;
    held_ = false;
    window_->update(ButtonBox(released));
    if (act && released == Button::kClose) window_->close();
    if (act && released == Button::kMinimise) window_->showMinimized();
    return true;
  }

  void Paint() {
    // Qt allows one painter on a widget at a time; this one ends with the method, before the
    // window paints itself.
    QPainter painter(window_);
    const QColor face = ToQColor(clBtnFace);
    const QRect all = window_->rect();
    painter.fillRect(QRect(all.topLeft(), QSize(all.width(), kMargins.top())), face);
    painter.fillRect(QRect(0, 0, kEdge, all.height()), face);
    painter.fillRect(QRect(all.width() - kEdge, 0, kEdge, all.height()), face);
    painter.fillRect(QRect(0, all.height() - kEdge, all.width(), kEdge), face);
    DrawBevelRing(painter, all, face, ToQColor(cl3DDkShadow));
    DrawBevelRing(painter, all.adjusted(1, 1, -1, -1), ToQColor(clBtnHighlight),
                  ToQColor(clBtnShadow));

    const bool active = window_->isActiveWindow();
    const QRect title = TitleBar();
    painter.fillRect(title, ToQColor(active ? clActiveCaption : kInactiveCaption));
    int text_left = title.left() + 2;
    const QIcon icon = window_->windowIcon();
    if (!icon.isNull()) {
      icon.paint(&painter, QRect(text_left, title.top() + 1, 16, 16));
      text_left += 16 + 3;
    }
    int text_right = title.right() - 2;
    for (Button button : {Button::kClose, Button::kMinimise}) {
      const QRect box = ButtonBox(button);
      if (box.isNull()) continue;
      // Ends the text 3 pixels before the leftmost button: at width 300 that is 275 with close
      // alone and 257 with minimise too.
      text_right = std::min(text_right, box.left() - 3);
      PaintButton(painter, button, box);
    }
    QFont font = SansFont(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ToQColor(active ? clBtnHighlight : kInactiveCaptionText));
    const QRect text(QPoint(text_left, title.top()), QPoint(text_right, title.bottom()));
    painter.drawText(
        text, Qt::AlignLeft | Qt::AlignVCenter,
        painter.fontMetrics().elidedText(window_->windowTitle(), Qt::ElideRight, text.width()));
  }

  // A raised caption button (sunken while held) with its black glyph: a cross for close, a bar
  // at the bottom for minimise.
  void PaintButton(QPainter& painter, Button button, const QRect& box) const {
    const bool down = button == pressed_ && held_;
    painter.fillRect(box, ToQColor(clBtnFace));
    if (down) {
      DrawBevelRing(painter, box, ToQColor(cl3DDkShadow), ToQColor(clBtnHighlight));
      DrawBevelRing(painter, box.adjusted(1, 1, -1, -1), ToQColor(clBtnShadow),
                    ToQColor(clBtnFace));
    } else {
      DrawBevelRing(painter, box, ToQColor(clBtnHighlight), ToQColor(cl3DDkShadow));
      DrawBevelRing(painter, box.adjusted(1, 1, -1, -1), ToQColor(clBtnFace),
                    ToQColor(clBtnShadow));
    }
    const QPoint at = box.topLeft() + (down ? QPoint(1, 1) : QPoint(0, 0));
    const QColor glyph = ToQColor(clBtnText);
    if (button == Button::kMinimise) {
      painter.fillRect(QRect(at + QPoint(4, 9), QSize(6, 2)), glyph);
      return;
    }
    painter.setPen(glyph);
    // Two crosses side by side make the strokes two pixels wide.
    for (int dx = 0; dx < 2; ++dx) {
      painter.drawLine(at + QPoint(4 + dx, 3), at + QPoint(10 + dx, 9));
      painter.drawLine(at + QPoint(10 + dx, 3), at + QPoint(4 + dx, 9));
    }
  }

  QWidget* window_;
  bool minimise_;
  bool close_;
  Button pressed_ = Button::kNone;
  bool held_ = false;  // the pointer is on the pressed button
};

// The class has no Q_OBJECT macro, so qobject_cast cannot pick it out and dynamic_cast is needed.
const DrawnFrame* FrameOf(const QWidget* window) {
  for (const QObject* child : window->children())
    if (const auto* frame = dynamic_cast<const DrawnFrame*>(child)) return frame;
  return nullptr;
}

}  // namespace

// Call it before show(), since setWindowFlags hides a visible window.
void DrawFrameOnWayland(QWidget* window) {
  const Qt::WindowFlags flags = window->windowFlags();
  if (!OnWayland() || !window->isWindow() || (flags & Qt::FramelessWindowHint) ||
      FrameOf(window) != nullptr)
    return;
  const bool close = !(flags & Qt::CustomizeWindowHint) || (flags & Qt::WindowCloseButtonHint);
  // The buttons are settled here because the hints are gone once the flags are replaced below.
  new DrawnFrame(window, flags.testFlag(Qt::WindowMinimizeButtonHint), close);
  const bool fixed = window->minimumSize() == window->maximumSize();
  // 4 + 4 is added across and 23 + 4 down: 400 by 300 becomes 408 by 327.
  const QSize framed = window->size().grownBy(kMargins);
  // The window's type alone: Qt drops the frameless hint beside a title or system menu hint.
  window->setWindowFlags((flags & Qt::WindowType_Mask) | Qt::FramelessWindowHint);
  if (window->layout() != nullptr) {
    window->setContentsMargins(kMargins);
  } else {
    // Without a layout each direct child is shifted by hand, from (10, 10) to (14, 33); deeper
    // ones move with their parents, and child windows have positions of their own. Children added
    // later are not shifted.
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!child->isWindow()) child->move(child->pos() + QPoint(kMargins.left(), kMargins.top()));
  }
  if (fixed) {
    // A plain resize would be held to the old maximum size.
    window->setFixedSize(framed);
  } else {
    window->resize(framed);
  }
}

QMargins DrawnFrameMargins(const QWidget* window) {
  return FrameOf(window) != nullptr ? kMargins : QMargins();
}
