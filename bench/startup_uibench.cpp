// Start-up to the main window's first paint (the splash's wait left out) and peak memory of the
// trainer, beside a minimal Qt Widgets program that opens one 792 x 554 window, in the same run.
// Each measurement is a fresh process of this program started in one of two roles.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/Application.h"
#include "app/Startup.h"
#include "platform/Screen.h"
#include "random/RNDGenHooks.h"

namespace {

// Ends the process's loop at the watched widget's first paint.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return QObject::eventFilter(watched, event);
  }
};

int RunBare(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(792, 554);
  FirstPaint watch;
  window.installEventFilter(&watch);
  window.show();
  return QApplication::exec();
}

int RunTrainer(int argc, char** argv) {
  QApplication app(argc, argv);
  SetScreenInfoOverride(ScreenInfo{24, 1024, 768});
  rndgen::RNDGenStartup();
  TApplication::Instance().Initialize();
  TApplication::Instance().SetTitle(QStringLiteral("Фигурон"));
  TFiguronForms forms;
  forms.Form1.OnFirstActivate = nullptr;  // no splash and help page: only start-up is measured
  FirstPaint watch;
  forms.Form1.installEventFilter(&watch);
  forms.Form1.show();
  const int result = QApplication::exec();
  rndgen::RNDGenShutdown();
  return result;
}

struct Sample {
  double milliseconds;
  long peak_kib;
};

Sample Measure(const char* self, const char* role) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execl(self, self, role, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::fprintf(stderr, "%s failed\n", role);
  return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc > 1 && std::strcmp(argv[1], "--bare") == 0) return RunBare(argc, argv);
  if (argc > 1 && std::strcmp(argv[1], "--trainer") == 0) return RunTrainer(argc, argv);

  const int runs = 9;
  std::vector<double> bare_ms, trainer_ms, bare_kib, trainer_kib;
  for (int i = 0; i < runs; ++i) {
    const Sample bare = Measure(argv[0], "--bare");
    const Sample trainer = Measure(argv[0], "--trainer");
    bare_ms.push_back(bare.milliseconds);
    trainer_ms.push_back(trainer.milliseconds);
    bare_kib.push_back(static_cast<double>(bare.peak_kib));
    trainer_kib.push_back(static_cast<double>(trainer.peak_kib));
  }
  const double bt = Median(bare_ms), tt = Median(trainer_ms);
  const double bm = Median(bare_kib), tm = Median(trainer_kib);
  std::printf("Start-up to the first paint, median of %d runs (%s platform):\n", runs,
              qgetenv("QT_QPA_PLATFORM").constData());
  std::printf("  minimal Qt window: %7.1f ms, peak %7.0f KiB\n", bt, bm);
  std::printf("  the trainer:       %7.1f ms, peak %7.0f KiB\n", tt, tm);
  std::printf("  ratio: time %.2f x, memory %.2f x\n", tt / bt, tm / bm);
  return 0;
}
