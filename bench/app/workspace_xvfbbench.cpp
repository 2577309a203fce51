// The working area's real path on a real X server (a private Xvfb): a mouse move or a stamp click
// delivered to the shown main window, until its paint has been flushed to the server (posted
// update requests handled, then one round trip). Yardsticks in the same run: a bare widget that
// repaints the same 501 x 434 area from one QImage on every move, and a memcpy of one frame.
// Page faults per iteration are counted beside the times.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <vector>

#include "app/Startup.h"
#include "app/Unit1.h"
#include "app/logic/Colors.h"
#include "bench/support/XvfbBench.h"
#include "controls/FFPBox.h"
#include "controls/LMDMMButton.h"
#include "controls/SpeedButton.h"
#include "platform/Application.h"
#include "platform/RNDGenHooks.h"
#include "raster/Canvas.h"

namespace {

TForm1* form = nullptr;

// The yardstick: repaints all of its area from one image on every pointer move.
class BareArea : public QWidget {
 public:
  BareArea() : image_(figuron::kWorkAreaWidth, figuron::kWorkAreaHeight, QImage::Format_RGB32) {
    image_.fill(QColor(191, 191, 64));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFixedSize(image_.size());
  }
  int paints = 0;

 protected:
  void mouseMoveEvent(QMouseEvent*) override { update(); }
  void paintEvent(QPaintEvent*) override {
    ++paints;
    QPainter(this).drawImage(0, 0, image_);
  }

 private:
  QImage image_;
};
BareArea* bare = nullptr;

// Counts the paints of one widget, so that a benchmark can tell that its event was painted.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  long long pixels = 0;  // of the painted regions
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
        pixels += r.width() * r.height();
    }
    return false;
  }
};
PaintCounter area_paints;

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button) {
  const Qt::MouseButtons held =
      type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons(Qt::NoButton);
  QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// The paint the delivered event asked for, drawn and flushed: every posted event is handled (as
// the event loop would), the update request among them, then one round trip.
void FlushPaint() {
  QCoreApplication::sendPostedEvents();
  XRoundTrip();
}

// Settles everything pending outside the timed part.
void Settle() {
  QCoreApplication::processEvents();
  FlushPaint();
}

void ReportFaults(benchmark::State& state, long faults) {
  state.counters["faults"] =
      benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}

void ReportPixels(benchmark::State& state, long long pixels) {
  state.counters["painted_px"] =
      benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}

std::int64_t ThreadCpuNs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

// The load on the machine changes faster than one benchmark runs, so every iteration of the
// program's paths is also paired with one bare repaint right after it (outside the timed part),
// and the ratio of the two sums is reported: both halves of each pair see the same load.
class PairedWithBare {
 public:
  explicit PairedWithBare(benchmark::State& state) : state_(state) {}
  void StartProgram() { start_ = ThreadCpuNs(); }
  void EndProgram() {
    program_ += ThreadCpuNs() - start_;
    state_.PauseTiming();
    const std::int64_t bare_start = ThreadCpuNs();
    SendMouse(bare, QEvent::MouseMove, QPoint(100 + x_, 217), Qt::NoButton);
    FlushPaint();
    bare_ += ThreadCpuNs() - bare_start;
    x_ = (x_ + 2) % 300;
    state_.ResumeTiming();
  }
  ~PairedWithBare() {
    if (bare_ > 0) state_.counters["vs_bare_paired"] = static_cast<double>(program_) / bare_;
  }

 private:
  benchmark::State& state_;
  std::int64_t start_ = 0, program_ = 0, bare_ = 0;
  int x_ = 0;
};

void BM_FrameMemcpy(benchmark::State& state) {
  std::vector<std::uint32_t> from(figuron::kWorkAreaWidth * figuron::kWorkAreaHeight, 0x0000FF);
  std::vector<std::uint32_t> to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameMemcpy);

// The floor under every path here: handling posted events and one round trip, nothing painted.
void BM_RoundTripOnly(benchmark::State& state) {
  Settle();
  for (auto _ : state) FlushPaint();
}
BENCHMARK(BM_RoundTripOnly);

void BM_BareRepaint(benchmark::State& state) {
  Settle();
  const long faults = MinorFaults();
  int x = 100;
  const int before = bare->paints;
  for (auto _ : state) {
    SendMouse(bare, QEvent::MouseMove, QPoint(x, 217), Qt::NoButton);
    FlushPaint();
    x = x >= 400 ? 100 : x + 2;
  }
  ReportFaults(state, MinorFaults() - faults);
  if (bare->paints - before < state.iterations()) state.SkipWithError("a move was not painted");
}
BENCHMARK(BM_BareRepaint);

// A busy picture and, in an exercise, a target in the overlay; the star has the longest outline.
void PrepareArea(bool exercise) {
  form->LMDMMButton1->setEnabled(exercise);
  form->PictureBitmap.Fill(figuron::kBlack);
  {
    raster::Canvas picture(form->PictureBitmap);
    picture.SetPenColor(figuron::kShapeBlue);
    picture.SetBrushColor(figuron::kShapeBlue);
    picture.Ellipse(50, 50, 350, 300);
  }
  form->TargetOverlay.Fill(figuron::kBlack);
  if (exercise) {
    raster::Canvas overlay(form->TargetOverlay);
    overlay.SetPenColor(figuron::kOverlay);
    overlay.SetBrushColor(figuron::kOverlay);
    overlay.Rectangle(150, 100, 400, 350);
  }
  form->ComposeDisplay();
  form->FlickerFreePaintBox1->update();
  Settle();
}

void MouseMovePath(benchmark::State& state, bool exercise) {
  PrepareArea(exercise);
  form->SpeedButton8->SetDown(true);
  Settle();
  QWidget* area = form->FlickerFreePaintBox1;
  const long faults = MinorFaults();
  const int before = area_paints.paints;
  const long long pixels = area_paints.pixels;
  int x = 100;
  {
    PairedWithBare paired(state);
    for (auto _ : state) {
      paired.StartProgram();
      SendMouse(area, QEvent::MouseMove, QPoint(x, 217), Qt::NoButton);
      FlushPaint();
      paired.EndProgram();
      x = x >= 400 ? 100 : x + 2;
    }
  }
  ReportFaults(state, MinorFaults() - faults);
  ReportPixels(state, area_paints.pixels - pixels);
  if (area_paints.paints - before < state.iterations())
    state.SkipWithError("a move was not painted");
  form->LMDMMButton1->setEnabled(false);
}

void BM_MouseMoveFreeMode(benchmark::State& state) { MouseMovePath(state, false); }
void BM_MouseMoveExercise(benchmark::State& state) { MouseMovePath(state, true); }
BENCHMARK(BM_MouseMoveFreeMode);
BENCHMARK(BM_MouseMoveExercise);

// A click with XOR and a circle at a new place each time, on the same busy picture each time; the
// selection is made again (and its buttons repainted) outside the timed part.
void BM_StampClick(benchmark::State& state) {
  PrepareArea(false);
  const raster::Bitmap start = form->PictureBitmap;
  QWidget* area = form->FlickerFreePaintBox1;
  const long faults_before = MinorFaults();
  long untimed_faults = 0;
  long long untimed_pixels = 0;
  int x = 100;
  const int before = area_paints.paints;
  const long long pixels = area_paints.pixels;
  PairedWithBare paired(state);
  for (auto _ : state) {
    state.PauseTiming();
    const long pause = MinorFaults();
    const long long pause_pixels = area_paints.pixels;
    form->PictureBitmap = start;
    form->SpeedButton9->SetDown(true);
    form->SpeedButton5->SetDown(true);
    // The pointer is where the click happens, as for a real click.
    QCursor::setPos(area->mapToGlobal(QPoint(x, 217)));
    Settle();
    untimed_faults += MinorFaults() - pause;
    untimed_pixels += area_paints.pixels - pause_pixels;
    state.ResumeTiming();
    paired.StartProgram();
    SendMouse(area, QEvent::MouseButtonPress, QPoint(x, 217), Qt::LeftButton);
    SendMouse(area, QEvent::MouseButtonRelease, QPoint(x, 217), Qt::LeftButton);
    FlushPaint();
    paired.EndProgram();
    x = x >= 400 ? 100 : x + 7;
  }
  ReportFaults(state, MinorFaults() - faults_before - untimed_faults);
  ReportPixels(state, area_paints.pixels - pixels - untimed_pixels);
  if (area_paints.paints - before < state.iterations())
    state.SkipWithError("a click was not painted");
}
BENCHMARK(BM_StampClick);

}  // namespace

int main(int argc, char** argv) {
  const acceptance::XServer server(kBenchScreen);
  UseBenchXServer(server);
  int result = 0;
  {
    PrepareQtEnvironment();  // as the program does
    QApplication app(argc, argv);
    rndgen::RNDGenStartup();
    TApplication::Instance().Initialize();
    {
      TFiguronForms forms;
      forms.Form1.OnFirstActivate = nullptr;  // no splash and help page: the window alone
      form = &forms.Form1;
      form->FlickerFreePaintBox1->installEventFilter(&area_paints);
      form->show();
      BareArea bare_area;
      bare = &bare_area;
      bare_area.move(1400, 600);  // beside the main window, not over it
      bare_area.show();
      if (!QTest::qWaitForWindowExposed(form) || !QTest::qWaitForWindowExposed(&bare_area)) {
        std::fprintf(stderr, "the windows were not shown\n");
        result = 1;
      } else {
        // Other work on the machine changes from minute to minute: short runs of every
        // benchmark in random order, many times, and the medians compared.
        std::vector<char*> args(argv, argv + argc);
        char repetitions[] = "--benchmark_repetitions=9";
        char interleave[] = "--benchmark_enable_random_interleaving=true";
        char aggregates[] = "--benchmark_report_aggregates_only=true";
        if (argc == 1) args.insert(args.end(), {repetitions, interleave, aggregates});
        int count = static_cast<int>(args.size());
        benchmark::Initialize(&count, args.data());
        RatioReporter reporter({"BM_BareRepaint", "BM_FrameMemcpy"});
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
      }
    }
    rndgen::RNDGenShutdown();
  }
  return result;
}
