/*
 * Stirs readings of the high-resolution counter into the unit pool at input events and timer ticks
 * on the application's thread. Start-up checks that thread, seeds the pool and gives each source a
 * first reading before it installs two event filters and a timer; shut-down takes them away again.
 * The installed objects are tracked by guarded pointers, which tell installing and removing
 * whether there is anything to do.
 */
#include "platform/RNDGenHooks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <stdexcept>
#include <string>

#include "random/HighResolutionCounter.h"
#include "random/RNDGen.h"
#include "random/SystemSeedSource.h"

namespace rndgen {

namespace {

// Times the input events of one source and lets every event through untouched.
class TEntropyEventFilter final : public QObject {
 public:
  TEntropyEventFilter(EntropySource source, QObject* parent) : QObject(parent), source_(source) {}

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (IsSampled(event->type())) UnitPool().TimingSample(source_, ReadHighResolutionCounter());
    return false;
  }

 private:
  // Both filters sit on the application and see the same events, so each picks out its own
  // source's; a key press passing the mouse filter gives false and is not timed twice.
  bool IsSampled(QEvent::Type type) const {
    switch (type) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
        return source_ == EntropySource::Mouse;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        return source_ == EntropySource::Keyboard;
      default:
        return false;
    }
  }

  EntropySource source_;
};

// Owned by the application object, so they vanish with it even without a shut-down.
QPointer<TEntropyEventFilter> g_mouseHook;
QPointer<TEntropyEventFilter> g_keyboardHook;
QPointer<QTimer> g_timer;

QCoreApplication* UiApplication(const char* caller) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr)
    throw std::logic_error(std::string(caller) + ": no QCoreApplication has been constructed");
  // Comes after the null check because it asks the application object for its thread.
  if (app->thread() != QThread::currentThread())
    throw std::logic_error(std::string(caller) + ": must run on the user-interface thread");
  return app;
}

void OnTimer() { UnitPool().TimingSample(EntropySource::Timer, ReadHighResolutionCounter()); }

}  // namespace

// The key filter stands for all three: they are installed and removed together, and its pointer
// turns null when the application deletes it.
bool HooksInstalled() { return !g_keyboardHook.isNull(); }

void InstallEntropyHooks() {
  // Tested before the thread, so a repeated call returns quietly even where a first one would
  // throw.
  if (HooksInstalled()) return;
  QCoreApplication* app = UiApplication("InstallEntropyHooks");
  g_mouseHook = new TEntropyEventFilter(EntropySource::Mouse, app);
  app->installEventFilter(g_mouseHook);
  g_keyboardHook = new TEntropyEventFilter(EntropySource::Keyboard, app);
  app->installEventFilter(g_keyboardHook);
  g_timer = new QTimer(app);
  g_timer->setTimerType(Qt::CoarseTimer);
  g_timer->setInterval(kEntropyTimerInterval);
  QObject::connect(g_timer, &QTimer::timeout, &OnTimer);
  g_timer->start();
}

void RemoveEntropyHooks() {
  if (!HooksInstalled()) return;
  QCoreApplication* app = UiApplication("RemoveEntropyHooks");
  app->removeEventFilter(g_keyboardHook);
  delete g_keyboardHook;
  app->removeEventFilter(g_mouseHook);
  delete g_mouseHook;
  delete g_timer;
  g_keyboardHook = nullptr;
  g_mouseHook = nullptr;
  g_timer = nullptr;
}

void RNDGenStartup() {
  UiApplication("RNDGenStartup");
  // The hook handles need no clearing: they start empty and empty themselves with the application.
  TEntropyPool& pool = UnitPool();
  pool.SetPoolBusy(true);
  TSystemSeedSource system;
  pool.SeedPool(system);
  // Gives each source a starting point, so that its first real event is measured from here; this
  // has to precede the installing.
  pool.RecordReading(EntropySource::Timer, ReadHighResolutionCounter());
  pool.RecordReading(EntropySource::Mouse, ReadHighResolutionCounter());
  pool.RecordReading(EntropySource::Keyboard, ReadHighResolutionCounter());
  InstallEntropyHooks();
  pool.SetPoolBusy(false);
}

void RNDGenShutdown() {
  // The pool stays marked busy afterwards, since nothing here clears it.
  UnitPool().SetPoolBusy(true);
  RemoveEntropyHooks();
}

}  // namespace rndgen
