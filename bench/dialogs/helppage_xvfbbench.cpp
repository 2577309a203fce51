// Opening a help page as the main window does it (ShowPage: caption, page, modal dialog) on a real
// X server, from a key pressed through the X server (XTest) in a window whose key handler opens
// the page, until the dialog's first paint has been flushed; then the dialog is closed. The pages
// are taken in turn, so every opening loads another page. Each repetition opens the page many
// times, so a cost or memory that grows with the number of openings shows in the later
// repetitions. The yardstick, in the same run, is its own executable on an Xvfb of its own: a bare
// QDialog with a text view opened by a key the same way, done when the X server reports the
// dialog drawn.
#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <optional>

#include "app/Startup.h"
#include "bench/support/DamageWatch.h"
#include "bench/support/XvfbBench.h"
#include "controls/LMDImageList.h"
#include "dialogs/DialogForm.h"
#include "dialogs/Unit7.h"

// Xlib's XTest last: its macros must not reach the Qt headers.
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using Clock = std::chrono::steady_clock;

TForm7* help = nullptr;
const acceptance::XServer* program_server = nullptr;

// A key pressed and released through XTest, at once (the timing is the benchmark's).
void PressKeyNow(const acceptance::XServer& server) {
  const unsigned code = XKeysymToKeycode(server.Connection(), XK_space);
  XTestFakeKeyEvent(server.Connection(), code, True, CurrentTime);
  XTestFakeKeyEvent(server.Connection(), code, False, CurrentTime);
  XFlush(server.Connection());
}

// The window whose key handler opens the help page, as the main window's does.
class OpensHelpOnKey : public QWidget {
 public:
  OpensHelpOnKey() { resize(800, 600); }
  int index = 0;

 protected:
  void keyPressEvent(QKeyEvent*) override {
    index = (index + 1) % 3;
    help->ShowPage(QStringLiteral("Справка"), index);
  }
};

// The yardstick program on its own Xvfb, and a connection there that hears when a dialog of it
// has been mapped, drawn into (damage to the root window counts what is drawn in any window on
// it) and closed again.
class BareDialog {
 public:
  BareDialog()
      : server_(kBenchScreen), program_(server_, {}, {}, BARE_DIALOG_EXE), watch_(server_.Name()) {
    const auto host = acceptance::WaitForWindow(server_, "bare dialog");
    if (!host) return;
    host_ = host->id;
    // The window has the keyboard; the pointer rests on it, away from where the dialog opens.
    acceptance::Focus(server_, *host);
    acceptance::MovePointer(server_, host->x + 10, host->y + 10);
    if (!watch_.Ok()) return;
    xcb_connection_t* x = watch_.Connection();
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    damage_ = xcb_generate_id(x);
    xcb_damage_create(x, damage_, screen->root, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    watch_.RoundTrip();
    ok_ = true;
  }
  bool Ok() const { return ok_; }

  // Presses a key in the bare window and gives the time until its dialog has been drawn; waits
  // for the dialog to close again before it returns. Nothing when that took over five seconds.
  std::optional<Clock::duration> Open() {
    // What the window drew before (after the last dialog closed) is passed over.
    xcb_connection_t* x = watch_.Connection();
    xcb_damage_subtract(x, damage_, XCB_NONE, XCB_NONE);
    watch_.RoundTrip();
    while (xcb_generic_event_t* stale = xcb_poll_for_event(x)) std::free(stale);
    const auto start = Clock::now();
    PressKeyNow(server_);
    bool mapped = false;
    std::optional<Clock::duration> drawn;
    const auto deadline = start + std::chrono::seconds(5);
    while (xcb_generic_event_t* event = watch_.Next(deadline)) {
      const std::uint8_t type = event->response_type & 0x7F;
      if (type == XCB_MAP_NOTIFY) {
        mapped = true;
      } else if (watch_.IsDamage(event) && !drawn) {
        if (mapped) {
          drawn = Clock::now() - start;
        } else {  // the bare window's own drawing: the next report is awaited
          xcb_damage_subtract(x, damage_, XCB_NONE, XCB_NONE);
          xcb_flush(x);
        }
      }
      const bool closed = drawn && type == XCB_UNMAP_NOTIFY;
      std::free(event);
      if (closed) return KeyboardBack(deadline) ? drawn : std::nullopt;
    }
    return std::nullopt;
  }

 private:
  // Waits until the bare window has the keyboard again, as after the dialog's closing it takes
  // it back, so that the next key reaches it.
  bool KeyboardBack(Clock::time_point deadline) {
    while (Clock::now() < deadline) {
      xcb_connection_t* x = watch_.Connection();
      xcb_get_input_focus_reply_t* focus =
          xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr);
      const bool back = focus != nullptr && focus->focus == host_;
      std::free(focus);
      if (back) return true;
      poll(nullptr, 0, 1);
    }
    return false;
  }

  acceptance::XServer server_;
  acceptance::Program program_;
  DamageWatch watch_;
  xcb_window_t host_ = XCB_WINDOW_NONE;
  xcb_damage_damage_t damage_ = 0;
  bool ok_ = false;
};
BareDialog* bare = nullptr;

// Closes the watched dialog once its first paint after opening has been flushed to the server,
// and notes when that was.
class ClosesWhenPainted : public QObject {
 public:
  explicit ClosesWhenPainted(QDialog* dialog) : dialog_(dialog) {
    dialog->installEventFilter(this);
  }
  Clock::time_point painted;
  int closings = 0;

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && dialog_->isVisible() && !closing_) {
      closing_ = true;
      // After the whole window has been painted and flushed: the next turn of the loop.
      QTimer::singleShot(0, dialog_, [this] {
        XRoundTrip();
        painted = Clock::now();
        ++closings;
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
  for (auto _ : state) {
    const int before = watch.closings;
    const auto start = Clock::now();
    PressKeyNow(*program_server);
    const auto deadline = start + std::chrono::seconds(5);
    while (watch.closings == before && Clock::now() < deadline)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (watch.closings == before) {
      state.SkipWithError("the page did not open");
      break;
    }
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
  for (auto _ : state) {
    const auto drawn = bare->Open();
    if (!drawn) {
      state.SkipWithError("the bare dialog did not open");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(*drawn).count());
  }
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
  program_server = &server;
  BareDialog bare_dialog;
  bare = &bare_dialog;
  if (!bare_dialog.Ok()) {
    std::fprintf(stderr, "the yardstick's window was not shown\n");
    return 1;
  }
  int result = 0;
  {
    PrepareQtEnvironment();  // as the program does
    QApplication app(argc, argv);
    TLMDImageList faces;
    AddDrawnButtonFaces(faces, 150);
    TForm7 dialog(&faces);
    help = &dialog;
    OpensHelpOnKey window;
    window.move(0, 0);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
      std::fprintf(stderr, "the window was not shown\n");
      result = 1;
    } else {
      // The window has the keyboard; the pointer rests on it, away from where the dialog opens.
      window.activateWindow();
      const QPoint rest = window.mapToGlobal(QPoint(10, 10));
      acceptance::MovePointer(server, rest.x(), rest.y());
      benchmark::Initialize(&argc, argv);
      RatioReporter reporter({"BM_OpenBareDialog"}, true);
      benchmark::RunSpecifiedBenchmarks(&reporter);
      benchmark::Shutdown();
    }
  }
  return result;
}
