// Start-up of the trainer as a person runs it, beside a minimal Qt Widgets program (its own
// executable, one 792 x 554 window), on a private Xvfb: time from exec to the main window mapped,
// as the X server reports it, and peak memory once the window has been up for a moment. The two
// programs are started in turn, many times; medians are compared.
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "acceptance/AcceptanceX.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
  double mapped_ms = -1;
  long peak_kib = 0;
};

// Waits up to `timeout` for a top-level window at least 700 pixels wide to be mapped.
bool WaitForMainWindow(xcb_connection_t* x, Clock::time_point deadline) {
  while (Clock::now() < deadline) {
    xcb_generic_event_t* event = xcb_poll_for_event(x);
    if (event == nullptr) {
      if (xcb_connection_has_error(x)) return false;
      pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
      poll(&fd, 1, 5);
      continue;
    }
    bool found = false;
    if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
      const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
      xcb_get_geometry_reply_t* geometry =
          xcb_get_geometry_reply(x, xcb_get_geometry(x, map->window), nullptr);
      found = geometry != nullptr && geometry->width >= 700;
      std::free(geometry);
    }
    std::free(event);
    if (found) return true;
  }
  return false;
}

Sample Measure(xcb_connection_t* x, const char* program, int settle_ms) {
  Sample sample;
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  if (WaitForMainWindow(x, start + std::chrono::seconds(20)))
    sample.mapped_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  // The first frame and whatever the program does right after it count towards its memory.
  std::this_thread::sleep_for(std::chrono::milliseconds(settle_ms));
  kill(child, SIGTERM);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  sample.peak_kib = usage.ru_maxrss;
  return sample;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 21;
  const int settle_ms = argc > 2 ? std::atoi(argv[2]) : 400;
  const acceptance::XServer server("1024x768x24");
  if (!server.Ok()) {
    std::fprintf(stderr, "could not start Xvfb\n");
    return 1;
  }
  const std::string& name = server.Name();
  setenv("DISPLAY", name.c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  // The programs' runtime folder: a private one, as a session would give them.
  char runtime[] = "/tmp/figuron-startup-XXXXXX";
  if (mkdtemp(runtime) != nullptr) setenv("XDG_RUNTIME_DIR", runtime, 1);
  xcb_connection_t* x = xcb_connect(name.c_str(), nullptr);
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x);

  std::vector<double> bare_ms, trainer_ms, bare_kib, trainer_kib;
  int failures = 0;
  for (int i = 0; i < runs; ++i) {
    // Alternate which program starts first, so neither always finds the caches warmed by the other.
    for (int turn = 0; turn < 2; ++turn) {
      const bool trainer = (turn == 0) == (i % 2 == 0);
      const Sample s = Measure(x, trainer ? FIGURON_EXE : MINIMAL_EXE, settle_ms);
      if (s.mapped_ms < 0) {
        ++failures;
        continue;
      }
      (trainer ? trainer_ms : bare_ms).push_back(s.mapped_ms);
      (trainer ? trainer_kib : bare_kib).push_back(static_cast<double>(s.peak_kib));
    }
  }
  xcb_disconnect(x);
  rmdir(runtime);

  const double bt = Median(bare_ms), tt = Median(trainer_ms);
  const double bm = Median(bare_kib), tm = Median(trainer_kib);
  std::printf(
      "Start-up, exec to the main window mapped on Xvfb, median of %d interleaved runs\n"
      "(peak memory %d ms after the window was mapped):\n",
      runs, settle_ms);
  std::printf("  minimal Qt Widgets program: %7.1f ms, peak %7.0f KiB\n", bt, bm);
  std::printf("  the trainer:                %7.1f ms, peak %7.0f KiB\n", tt, tm);
  std::printf("  ratio: time %.2f x, peak memory %.2f x\n", bt > 0 ? tt / bt : 0.0,
              bm > 0 ? tm / bm : 0.0);
  if (failures > 0) std::printf("  %d starts never mapped a window\n", failures);
  return failures > 0 ? 1 : 0;
}
