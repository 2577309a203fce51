#include "app/ScreenReaderAnnouncer.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>
#include <QWidget>

// The two parts of the announcer, told apart by their class for the accessibility factory.
class TAnnouncementBar : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
};

class TAnnouncement : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
};

namespace {

// How long messages gather before they go, how long the window must have been active, and the
// longest a message waits for it.
constexpr int kGatherMs = 100;
constexpr int kSettleMs = 400;
constexpr int kLongestWaitMs = 3000;

// A part of no size that paints nothing.
template <class T>
T* Invisible(QWidget* parent) {
  auto* part = new T(parent);
  part->setGeometry(0, 0, 0, 0);
  part->setFocusPolicy(Qt::NoFocus);
  part->setAttribute(Qt::WA_TransparentForMouseEvents);
  return part;
}

}  // namespace

TScreenReaderAnnouncer::TScreenReaderAnnouncer(QWidget* window)
    : QObject(window),
      window_(window),
      bar_(Invisible<TAnnouncementBar>(window)),
      notification_(Invisible<TAnnouncement>(bar_)),
      timer_(new QTimer(this)) {
  bar_->setAccessibleName(tr("Сообщения"));
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, &TScreenReaderAnnouncer::Flush);
  window_->installEventFilter(this);
  if (window_->isActiveWindow()) active_since_.start();
}

void TScreenReaderAnnouncer::Announce(std::string_view text) {
  queue_.Post(text);
  if (!queue_.Pending() || timer_->isActive()) return;
  waiting_since_.start();
  timer_->start(kGatherMs);
}

bool TScreenReaderAnnouncer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    if (event->type() == QEvent::WindowActivate) active_since_.start();
    if (event->type() == QEvent::WindowDeactivate) active_since_.invalidate();
  }
  return QObject::eventFilter(watched, event);
}

void TScreenReaderAnnouncer::Flush() {
  const bool settled = active_since_.isValid() && active_since_.elapsed() >= kSettleMs;
  if (!settled && waiting_since_.elapsed() < kLongestWaitMs) {
    timer_->start(kGatherMs);
    return;
  }
  last_ = QString::fromStdString(queue_.Take());
  notification_->setAccessibleName(last_);
  notification_->hide();
  notification_->show();
}

QAccessibleInterface* AnnouncerAccessible(const QString& key, QObject* object) {
  // Orca names the role of a notification unless it lies in a status bar.
  if (key == QLatin1String("TAnnouncementBar"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
  if (key == QLatin1String("TAnnouncement"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
  return nullptr;
}

#include "ScreenReaderAnnouncer.moc"
