// Start-up of the trainer as a person runs it, beside a minimal Qt Widgets program (its own
// executable, one 792 x 554 window), on a private Xvfb: time from exec until the main window's
// first frame has been drawn on the server (its first damage after mapping, as the X server
// reports it), and peak memory once the window has been up for a moment. The two programs are
// started in turn, many times; medians are compared.
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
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
  double drawn_ms = -1;
  long peak_kib = 0;
};

// Waits until a top-level window at least 700 pixels wide has been mapped and then drawn into.
// Every new top-level window is watched for damage from its creation on, so that a frame drawn
// right after the map is not missed.
bool WaitForMainWindowDrawn(xcb_connection_t* x, std::uint8_t damage_event,
                            Clock::time_point deadline) {
  std::vector<xcb_damage_damage_t> damages;
  xcb_window_t main_window = XCB_WINDOW_NONE;
  bool drawn = false;
  while (!drawn && Clock::now() < deadline) {
    xcb_generic_event_t* event = xcb_poll_for_event(x);
    if (event == nullptr) {
      if (xcb_connection_has_error(x)) break;
      pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
      poll(&fd, 1, 5);
      continue;
    }
    const std::uint8_t type = event->response_type & 0x7F;
    if (type == XCB_CREATE_NOTIFY) {
      const auto* create = reinterpret_cast<xcb_create_notify_event_t*>(event);
      damages.push_back(xcb_generate_id(x));
      xcb_damage_create(x, damages.back(), create->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
      xcb_flush(x);
    } else if (type == XCB_MAP_NOTIFY && main_window == XCB_WINDOW_NONE) {
      const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
      xcb_get_geometry_reply_t* geometry =
          xcb_get_geometry_reply(x, xcb_get_geometry(x, map->window), nullptr);
      if (geometry != nullptr && geometry->width >= 700) main_window = map->window;
      std::free(geometry);
    } else if (type == damage_event && main_window != XCB_WINDOW_NONE) {
      drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable == main_window;
    }
    std::free(event);
  }
  for (const xcb_damage_damage_t damage : damages) xcb_damage_destroy(x, damage);
  xcb_flush(x);
  return drawn;
}

Sample Measure(xcb_connection_t* x, std::uint8_t damage_event, const char* program, int settle_ms) {
  Sample sample;
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  if (WaitForMainWindowDrawn(x, damage_event, start + std::chrono::seconds(20)))
    sample.drawn_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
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
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
  if (damage == nullptr || !damage->present) {
    std::fprintf(stderr, "the X server has no DAMAGE extension\n");
    return 1;
  }
  std::free(xcb_damage_query_version_reply(
      x, xcb_damage_query_version(x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
  const std::uint8_t damage_event = damage->first_event + XCB_DAMAGE_NOTIFY;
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
      const Sample s = Measure(x, damage_event, trainer ? FIGURON_EXE : MINIMAL_EXE, settle_ms);
      if (s.drawn_ms < 0) {
        ++failures;
        continue;
      }
      (trainer ? trainer_ms : bare_ms).push_back(s.drawn_ms);
      (trainer ? trainer_kib : bare_kib).push_back(static_cast<double>(s.peak_kib));
    }
  }
  xcb_disconnect(x);
  rmdir(runtime);

  const double bt = Median(bare_ms), tt = Median(trainer_ms);
  const double bm = Median(bare_kib), tm = Median(trainer_kib);
  std::printf(
      "Start-up, exec to the main window's first frame drawn on Xvfb, median of %d interleaved\n"
      "runs (peak memory %d ms after that frame):\n",
      runs, settle_ms);
  std::printf("  minimal Qt Widgets program: %7.1f ms, peak %7.0f KiB\n", bt, bm);
  std::printf("  the trainer:                %7.1f ms, peak %7.0f KiB\n", tt, tm);
  std::printf("  ratio: time %.2f x, peak memory %.2f x\n", bt > 0 ? tt / bt : 0.0,
              bm > 0 ? tm / bm : 0.0);
  if (failures > 0) std::printf("  %d starts never drew a main window\n", failures);
  return failures > 0 ? 1 : 0;
}
