// CPU cost of the program idling in free mode (its three window timers, the random generator's
// 1 ms timer and input filters), beside a bare 792 x 554 Qt window running an empty 1 ms precise
// timer, measured in the same run as a share of one core.
#include <sys/resource.h>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include "app/Startup.h"
#include "platform/Application.h"
#include "platform/RNDGenHooks.h"
#include "platform/Screen.h"

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop for `seconds` and returns the process's CPU time as a share of one core.
double IdleShare(double seconds) {
  QElapsedTimer wall;
  wall.start();
  const double cpu = CpuSeconds();
  QTimer::singleShot(static_cast<int>(seconds * 1000), qApp, &QCoreApplication::quit);
  QApplication::exec();
  return (CpuSeconds() - cpu) / (wall.nsecsElapsed() / 1e9);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;

  double bare = 0;
  {
    QWidget window;
    window.resize(792, 554);
    window.show();
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    int ticks = 0;
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start();
    bare = IdleShare(seconds);
  }

  double trainer = 0;
  {
    SetScreenInfoOverride(ScreenInfo{24, 1024, 768});
    rndgen::RNDGenStartup();
    TFiguronForms forms;
    // The first activation's splash and help page are closed at once, as a pupil would.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        dialog->accept();
    });
    closer.start(10);
    forms.Form1.show();
    while (forms.Form1.OnFirstActivate) QCoreApplication::processEvents();
    closer.stop();
    trainer = IdleShare(seconds);
    rndgen::RNDGenShutdown();
  }

  std::printf("Idle CPU over %.1f s, share of one core:\n", seconds);
  std::printf("  bare Qt window with an empty 1 ms precise timer: %.2f %%\n", bare * 100);
  std::printf("  the trainer idling in free mode:                 %.2f %%\n", trainer * 100);
  std::printf("  ratio: %.2f x\n", bare > 0 ? trainer / bare : 0.0);
  return 0;
}
