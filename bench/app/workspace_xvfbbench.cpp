// The working area's real path on a real X server (a private Xvfb): a mouse move or a stamp click
// sent through the X server (XTest) to the shown main window, until the area has painted and the
// paint has been flushed to the server (posted update requests handled, then one round trip).
// Yardsticks in the same run: its own executable on an Xvfb of its own, a bare window that
// repaints the same 501 x 434 area from one image on every move (moved through XTest there, done
// when the X server reports its window drawn), and a memcpy of one frame. Page faults per
// iteration are counted beside the times.
#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "app/Startup.h"
#include "app/Unit1.h"
#include "bench/support/DamageWatch.h"
#include "bench/support/XvfbBench.h"
#include "controls/FFPBox.h"
#include "controls/LMDMMButton.h"
#include "controls/SpeedButton.h"
#include "logic/Colors.h"
#include "platform/Application.h"
#include "platform/RNDGenHooks.h"
#include "raster/Canvas.h"

// Xlib's XTest last: its macros must not reach the Qt headers.
#include <X11/extensions/XTest.h>

namespace {

using Clock = std::chrono::steady_clock;

TForm1* form = nullptr;
const acceptance::XServer* program_server = nullptr;

// Counts the input events and paints of one widget, so that a benchmark can tell that its event
// has arrived and was painted.
class PaintCounter : public QObject {
 public:
  int inputs = 0;  // moves, presses and releases
  int paints = 0;
  long long pixels = 0;  // of the painted regions
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove || type == QEvent::MouseButtonPress ||
        type == QEvent::MouseButtonRelease)
      ++inputs;
    if (type == QEvent::Paint) {
      ++paints;
      for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
        pixels += r.width() * r.height();
    }
    return false;
  }
};
PaintCounter area_paints;

// A person's pointer and button through XTest, at once (the timing is the benchmark's).
void MovePointerNow(const acceptance::XServer& server, QPoint to) {
  XTestFakeMotionEvent(server.Connection(), -1, to.x(), to.y(), CurrentTime);
  XFlush(server.Connection());
}

void ClickNow(const acceptance::XServer& server) {
  XTestFakeButtonEvent(server.Connection(), 1, True, CurrentTime);
  XTestFakeButtonEvent(server.Connection(), 1, False, CurrentTime);
  XFlush(server.Connection());
}

// The yardstick program on its own Xvfb (so that its pointer leaves the trainer's alone), and a
// connection there that hears when its window has been drawn into.
class BareArea {
 public:
  BareArea()
      : server_(kBenchScreen), program_(server_, {}, {}, BARE_AREA_EXE), watch_(server_.Name()) {
    window_ = acceptance::WaitForWindow(server_, "bare area");
    if (!window_ || !watch_.Ok()) return;
    damage_ = xcb_generate_id(watch_.Connection());
    xcb_damage_create(watch_.Connection(), damage_, window_->id, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    // The first frame, drawn before the damage was watched or not, is passed over.
    acceptance::Pause(std::chrono::milliseconds(500));
    ok_ = Repaint() && Repaint();
  }
  bool Ok() const { return ok_; }

  // Moves the pointer to the next point along the bare window's middle row and waits until the
  // window has been drawn into; false when it was not within five seconds.
  bool Repaint() {
    xcb_damage_subtract(watch_.Connection(), damage_, XCB_NONE, XCB_NONE);
    watch_.RoundTrip();
    x_ = (x_ + 2) % 300;
    MovePointerNow(server_, QPoint(window_->x + 100 + x_, window_->y + 217));
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (xcb_generic_event_t* event = watch_.Next(deadline)) {
      const bool drawn = watch_.IsDamage(event);
      std::free(event);
      if (drawn) return true;
    }
    return false;
  }

 private:
  acceptance::XServer server_;
  acceptance::Program program_;
  DamageWatch watch_;
  std::optional<acceptance::WindowInfo> window_;
  xcb_damage_damage_t damage_ = 0;
  int x_ = 0;
  bool ok_ = false;
};
BareArea* bare = nullptr;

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

// Handles the trainer's events until the area has received `inputs` input events in all and has
// painted more than `paints` times, then flushes; false when that did not happen within five
// seconds.
bool WaitForAreaPainted(int inputs, int paints) {
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while (area_paints.inputs < inputs || area_paints.paints <= paints) {
    if (Clock::now() > deadline) return false;
    // Sleeps until something comes, as the event loop does (the program's timers wake it too).
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  FlushPaint();
  return true;
}

// Moves the pointer `step` pixels on along the area's middle row (from x 100 to 400, then from
// 100 again, so never to where it already is) and waits until the move has been painted.
bool MoveInArea(int step) {
  static int x = 100;
  x = x >= 400 ? 100 : x + step;
  const int inputs = area_paints.inputs, paints = area_paints.paints;
  MovePointerNow(*program_server, form->FlickerFreePaintBox1->mapToGlobal(QPoint(x, 217)));
  return WaitForAreaPainted(inputs + 1, paints);
}

// The load on the machine changes faster than one benchmark runs, so every iteration of the
// program's paths is also paired with one bare repaint right after it (outside the timed part),
// and the ratio of the two sums of waits is reported: both halves of each pair see the same load.
class PairedWithBare {
 public:
  explicit PairedWithBare(benchmark::State& state) : state_(state) {}
  void StartProgram() { start_ = Clock::now(); }
  void EndProgram() {
    program_ += Clock::now() - start_;
    state_.PauseTiming();
    const auto bare_start = Clock::now();
    if (!bare->Repaint()) state_.SkipWithError("a bare move was not drawn");
    bare_ += Clock::now() - bare_start;
    state_.ResumeTiming();
  }
  ~PairedWithBare() {
    if (bare_.count() > 0) state_.counters["vs_bare_paired"] = program_ / bare_;
  }

 private:
  benchmark::State& state_;
  Clock::time_point start_;
  std::chrono::duration<double> program_{0}, bare_{0};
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
  for (auto _ : state) {
    if (!bare->Repaint()) {
      state.SkipWithError("a move was not drawn");
      break;
    }
  }
}
BENCHMARK(BM_BareRepaint);

// A busy picture and, in an exercise, a target in the overlay; the star has the longest outline.
void PrepareArea(bool exercise) {
  form->LMDMMButton1->setEnabled(exercise);
  figuron::TWorkArea& area = form->WorkArea;
  area.LoadTarget(raster::Bitmap(250, 250, exercise ? figuron::kWhite : figuron::kBlack));
  area.Clear(exercise);
  area.StampAt(200, 175, figuron::skCircle, figuron::okOr, exercise);
  form->FlickerFreePaintBox1->update();
  Settle();
}

void MouseMovePath(benchmark::State& state, bool exercise) {
  PrepareArea(exercise);
  form->SpeedButton8->SetDown(true);
  Settle();
  const long faults = MinorFaults();
  const long long pixels = area_paints.pixels;
  {
    PairedWithBare paired(state);
    for (auto _ : state) {
      paired.StartProgram();
      if (!MoveInArea(2)) {
        state.SkipWithError("a move was not painted");
        break;
      }
      paired.EndProgram();
    }
  }
  ReportFaults(state, MinorFaults() - faults);
  ReportPixels(state, area_paints.pixels - pixels);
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
  const figuron::TWorkArea start = form->WorkArea;
  const long faults_before = MinorFaults();
  long untimed_faults = 0;
  long long untimed_pixels = 0;
  const long long pixels = area_paints.pixels;
  PairedWithBare paired(state);
  for (auto _ : state) {
    state.PauseTiming();
    const long pause = MinorFaults();
    const long long pause_pixels = area_paints.pixels;
    form->WorkArea = start;
    form->SpeedButton9->SetDown(true);
    form->SpeedButton5->SetDown(true);
    Settle();
    // The pointer is where the click happens, as for a real click.
    const bool moved = MoveInArea(7);
    untimed_faults += MinorFaults() - pause;
    untimed_pixels += area_paints.pixels - pause_pixels;
    state.ResumeTiming();
    if (!moved) {
      state.SkipWithError("a move was not painted");
      break;
    }
    paired.StartProgram();
    const int inputs = area_paints.inputs, paints = area_paints.paints;
    ClickNow(*program_server);
    if (!WaitForAreaPainted(inputs + 2, paints)) {
      state.SkipWithError("a click was not painted");
      break;
    }
    paired.EndProgram();
  }
  ReportFaults(state, MinorFaults() - faults_before - untimed_faults);
  ReportPixels(state, area_paints.pixels - pixels - untimed_pixels);
}
BENCHMARK(BM_StampClick);

}  // namespace

int main(int argc, char** argv) {
  const acceptance::XServer server(kBenchScreen);
  UseBenchXServer(server);
  program_server = &server;
  BareArea bare_area;
  bare = &bare_area;
  if (!bare_area.Ok()) {
    std::fprintf(stderr, "the yardstick's window was not drawn\n");
    return 1;
  }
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
      if (!QTest::qWaitForWindowExposed(form)) {
        std::fprintf(stderr, "the window was not shown\n");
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
        RatioReporter reporter({"BM_BareRepaint", "BM_FrameMemcpy"}, true);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
      }
    }
    rndgen::RNDGenShutdown();
  }
  return result;
}
