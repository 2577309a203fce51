#include "docs/component/LiveDemo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <algorithm>
#include <chrono>
#include <thread>

#include "docs/DesignPoint.h"
#include "docs/component/DocsComponent.h"

namespace {

// How long a demonstration that gives back rests on its last picture before it does.
constexpr quint32 kDemoRestMs = 3000;

// Thrown out of a pause when the person has stopped the demonstration; unwinds the walk and the
// macro run, which keep no state of their own.
struct TDemoStopped {};

// Watches the person's input while a demonstration runs. The steps' own presses are sent straight
// to the controls and are not spontaneous; a spontaneous press or key comes from the person.
class TPersonWatch : public QObject {
 public:
  bool stopped = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        if (!event->spontaneous()) break;
        if (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::KeyRelease)
          stopped = true;
        return true;  // the input stops the demonstration and does nothing else
      case QEvent::ShortcutOverride:
        // A key stops the demonstration before any shortcut (F1, …) could act on it.
        stopped = true;
        event->accept();
        return true;
      case QEvent::Close:
        if (event->spontaneous()) stopped = true;
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }
};

// A pause that keeps the windows alive: events are handled in slices of at most 5 ms.
void LivePause(TPersonWatch& watch, quint32 ms) {
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (watch.stopped) throw TDemoStopped{};
    const qint64 left = qint64(ms) - clock.elapsed();
    if (left <= 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min<qint64>(left, 5)));
  }
}

}  // namespace

TDemoEnd RunLiveDemo(TDocs* docs, const TDemoBorrow& borrow) {
  // Borrowed before anything else and given back after everything, however the run ends.
  struct Lent {
    TDemoGiveBack give_back;
    ~Lent() {
      if (give_back) give_back();
    }
  } lent{borrow ? borrow() : nullptr};
  TPersonWatch watch;
  QCoreApplication::instance()->installEventFilter(&watch);
  Pointer::TSleeper previous = Pointer::SetSleeper([&watch](quint32 ms) { LivePause(watch, ms); });
  struct Restore {
    TPersonWatch& watch;
    Pointer::TSleeper& previous;
    ~Restore() {
      Pointer::SetSleeper(std::move(previous));
      QCoreApplication::instance()->removeEventFilter(&watch);
      // A drawn pointer (where the real one cannot be moved) goes with the demonstration instead
      // of walking on after a stop.
      if (TPointerDevice* device = Pointer::Device()) device->EndShownWalk();
    }
  } restore{watch, previous};
  try {
    docs->Demo();
    // The last step's effect is shown before the windows are handed back; before a give-back the
    // person sees it for the rest.
    LivePause(watch, lent.give_back ? kDemoRestMs : 0);
  } catch (const TDemoStopped&) {
    return TDemoEnd::Stopped;
  }
  return TDemoEnd::Finished;
}
