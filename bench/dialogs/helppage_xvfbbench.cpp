// Opening a help page as the main window does it (ShowPage: caption, page, modal dialog) on a real
// X server, until the dialog's first paint has been flushed; then the dialog is closed. The pages
// are taken in turn, so every opening loads another page. Each repetition opens the page many
// times, so a cost or memory that grows with the number of openings shows in the later
// repetitions. The yardstick is a bare QDialog with a text view opened and closed the same way.
#include <QApplication>
#include <QDialog>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <chrono>

#include "app/Startup.h"
#include "app/logic/ButtonFace.h"
#include "bench/support/XvfbBench.h"
#include "controls/LMDImageList.h"
#include "dialogs/Unit7.h"
#include "platform/SystemColors.h"

namespace {

using Clock = std::chrono::steady_clock;

TForm7* help = nullptr;
QDialog* bare = nullptr;
QTextEdit* bare_text = nullptr;

// Closes the watched dialog once its first paint after opening has been flushed to the server,
// and notes when that was.
class ClosesWhenPainted : public QObject {
 public:
  explicit ClosesWhenPainted(QDialog* dialog) : dialog_(dialog) {
    dialog->installEventFilter(this);
  }
  Clock::time_point painted;

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && dialog_->isVisible() && !closing_) {
      closing_ = true;
      // After the whole window has been painted and flushed: the next turn of the loop.
      QTimer::singleShot(0, dialog_, [this] {
        XRoundTrip();
        painted = Clock::now();
        closing_ = false;
        dialog_->done(0);
      });
    }
    return false;
  }

 private:
  QDialog* dialog_;
  bool closing_ = false;
};

void Report(benchmark::State& state, long rss_before) {
  state.counters["rss_growth_kib"] = static_cast<double>(PeakRssKib() - rss_before);
}

void BM_OpenHelpPage(benchmark::State& state) {
  ClosesWhenPainted watch(help);
  const long rss = PeakRssKib();
  int index = 0;
  for (auto _ : state) {
    index = (index + 1) % 3;
    const auto start = Clock::now();
    help->ShowPage(QStringLiteral("Справка"), index);
    state.SetIterationTime(std::chrono::duration<double>(watch.painted - start).count());
  }
  Report(state, rss);
  // Text formats the view's document holds: a document that keeps every page's formats grows.
  state.counters["formats"] = static_cast<double>(help->RichEdit1->document()->allFormats().size());
}
BENCHMARK(BM_OpenHelpPage)
    ->UseManualTime()
    ->Iterations(1000)
    ->Repetitions(4)
    ->Unit(benchmark::kMillisecond);

void BM_OpenBareDialog(benchmark::State& state) {
  ClosesWhenPainted watch(bare);
  const long rss = PeakRssKib();
  const QString pages[] = {QStringLiteral("<p>Первая страница</p>"),
                           QStringLiteral("<p>Вторая страница</p>"),
                           QStringLiteral("<p>Третья страница</p>")};
  int index = 0;
  for (auto _ : state) {
    index = (index + 1) % 3;
    const auto start = Clock::now();
    bare->setWindowTitle(QStringLiteral("Справка"));
    bare_text->setHtml(pages[index]);
    bare->exec();
    state.SetIterationTime(std::chrono::duration<double>(watch.painted - start).count());
  }
  Report(state, rss);
}
BENCHMARK(BM_OpenBareDialog)
    ->UseManualTime()
    ->Iterations(1000)
    ->Repetitions(4)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const acceptance::XServer server(kBenchScreen);
  UseBenchXServer(server);
  {
    PrepareQtEnvironment();  // as the program does
    QApplication app(argc, argv);
    TLMDImageList faces;
    const figuron::FaceColors system{clBtnFace, clBtnShadow};
    const int list = faces.AddList(QStringLiteral("drawnButtons"), 150, 40);
    faces.Add(list, figuron::MakeButtonFace(150, 40, true, clBtnFace, system), 0xFFFFFF);
    faces.Add(list, figuron::MakeButtonFace(150, 40, false, clBtnShadow, system), 0xFFFFFF);
    TForm7 dialog(&faces);
    help = &dialog;
    QDialog yardstick;
    yardstick.resize(dialog.size());
    QTextEdit text(&yardstick);
    text.setGeometry(10, 10, 371, 301);
    text.setReadOnly(true);
    bare = &yardstick;
    bare_text = &text;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter({"BM_OpenBareDialog"}, true);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
  }
  return 0;
}
