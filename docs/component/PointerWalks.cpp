#include "docs/component/PointerWalks.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>
#include <functional>

#include "platform/WindowSystem.h"

// An arrow pointer drawn over a window, gliding from one screen point to another, for a pupil to
// follow where the real pointer cannot be moved. It takes no input and goes a while after it
// has stopped.
class TDrawnPointer : public QWidget {
 public:
  static constexpr int kLingerMs = 1500;

  TDrawnPointer(QWidget* window, std::function<void()> gone) : QWidget(window), gone_(gone) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(13, 21);
    glide_.setEasingCurve(QEasingCurve::Linear);
    connect(&glide_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& at) { Place(at.toPoint()); });
    linger_.setSingleShot(true);
    connect(&glide_, &QVariantAnimation::finished, &linger_, [this] { linger_.start(kLingerMs); });
    connect(&linger_, &QTimer::timeout, this, [this] {
      hide();
      gone_();
    });
  }

  void Glide(const QPoint& from, const QPoint& to, int ms) {
    linger_.stop();
    glide_.stop();
    Place(from);
    show();
    raise();
    glide_.setStartValue(from);
    glide_.setEndValue(to);
    glide_.setDuration(std::max(ms, 1));
    glide_.start();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // The usual arrow: black with a white rim, its tip at the widget's top-left pixel.
    static const QPoint arrow[] = {{0, 0}, {0, 16}, {4, 12}, {7, 19}, {10, 18}, {7, 11}, {12, 11}};
    QPainter painter(this);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::black);
    painter.drawPolygon(arrow, int(std::size(arrow)));
  }

 private:
  // The arrow's tip at the screen point.
  void Place(const QPoint& screen) { move(parentWidget()->mapFromGlobal(screen)); }

  std::function<void()> gone_;
  QVariantAnimation glide_;
  QTimer linger_;
};

namespace {

// The window a drawn pointer at the screen point belongs over: the modal dialog or active window
// when the point lies on it, else the window under the point.
QWidget* WindowAt(const QPoint& screen) {
  for (QWidget* window : {QApplication::activeModalWidget(), QApplication::activeWindow()})
    if (window && window->frameGeometry().contains(screen)) return window;
  if (QWidget* window = QApplication::topLevelAt(screen)) return window;
  return QApplication::activeWindow();
}

}  // namespace

TCursorPointer::~TCursorPointer() { delete shown_.data(); }

QPoint TCursorPointer::Pos() const { return drawn_ && !Moves() ? *drawn_ : QCursor::pos(); }

bool TCursorPointer::Moves() const { return !stuck_ && !OnWayland(); }

void TCursorPointer::SetPos(const QPoint& pos) {
  if (!Moves()) {
    // Asking Wayland would only warn; the drawn pointer stands there instead.
    drawn_ = pos;
    return;
  }
  const QPoint before = QCursor::pos();
  QCursor::setPos(pos);
  if (pos != before && QCursor::pos() == before) {
    stuck_ = true;
    drawn_ = pos;
  }
}

void TCursorPointer::ShowWalk(const QPoint& from, const QPoint& to, quint32 ms) {
  drawn_ = to;
  QWidget* window = WindowAt(to);
  if (window == nullptr) return;
  if (shown_ && shown_->parentWidget() != window) delete shown_.data();
  // Once it has lingered the next walk starts from the real pointer again.
  if (!shown_) shown_ = new TDrawnPointer(window, [this] { drawn_.reset(); });
  static_cast<TDrawnPointer*>(shown_.data())->Glide(from, to, int(std::min<quint32>(ms, 10000)));
}

void TCursorPointer::EndShownWalk() {
  delete shown_.data();
  drawn_.reset();
}

void MovePointerToControl(QWidget* control) {
  const QPoint target =
      control->mapToGlobal(QPoint(0, 0)) + QPoint(control->width() / 2, control->height() / 2);
  MovePointerTo(target.x(), target.y(), 5);
}

void MovePointerToDesignPoint(TDesignPoint* point, QWidget* form) {
  const QPoint target = form->mapToGlobal(QPoint(point->Left(), point->Top()));
  MovePointerTo(target.x(), target.y(), point->SleepPerPixel());
}
