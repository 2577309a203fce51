// Start-up of the trainer as a person runs it, on a private Xvfb, beside two yardsticks that are
// executables of their own: a window with text and a menu in the trainer's two fonts (the one the
// trainer is held to) and a bare 792 x 554 window. Each is timed from exec until its main window's
// first frame has been drawn on the server (the first damage the X server reports after the map,
// then a round trip), and its peak memory is taken once the window has been up for a moment. The
// programs start in turn, in a rotating order, many times; the ratios are taken round by round.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "acceptance/AcceptanceX.h"
#include "bench/support/DamageWatch.h"
#include "bench/support/ProgramOnXvfb.h"
#include "bench/support/Samples.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
  double drawn_ms = -1;
  long peak_kib = 0;
};

// Waits until a top-level window at least 700 pixels wide has been mapped and then drawn into.
// Every new top-level window is watched for damage from its creation on, so that a frame drawn
// right after the map is not missed.
bool WaitForMainWindowDrawn(const DamageWatch& watch, Clock::time_point deadline) {
  xcb_connection_t* x = watch.Connection();
  std::vector<xcb_damage_damage_t> damages;
  xcb_window_t main_window = XCB_WINDOW_NONE;
  bool drawn = false;
  while (!drawn) {
    xcb_generic_event_t* event = watch.Next(deadline);
    if (event == nullptr) break;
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
    } else if (watch.IsDamage(event) && main_window != XCB_WINDOW_NONE) {
      drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable == main_window;
    }
    std::free(event);
  }
  if (drawn) watch.RoundTrip();
  for (const xcb_damage_damage_t damage : damages) xcb_damage_destroy(x, damage);
  xcb_flush(x);
  return drawn;
}

Sample Measure(const DamageWatch& watch, const char* program, int settle_ms) {
  Sample sample;
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  if (WaitForMainWindowDrawn(watch, start + std::chrono::seconds(20)))
    sample.drawn_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  // The first frame and whatever the program does right after it count towards its memory.
  std::this_thread::sleep_for(std::chrono::milliseconds(settle_ms));
  kill(child, SIGTERM);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  sample.peak_kib = usage.ru_maxrss;
  // What is left of its windows is gone before the next program starts.
  while (xcb_generic_event_t* event = xcb_poll_for_event(watch.Connection())) std::free(event);
  return sample;
}

struct Contender {
  const char* name;
  const char* executable;
  Samples drawn_ms, peak_mib;
};

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 21;
  const int settle_ms = argc > 2 ? std::atoi(argv[2]) : 400;
  const acceptance::XServer server("1024x768x24");
  if (!server.Ok()) {
    std::fprintf(stderr, "could not start Xvfb\n");
    return 1;
  }
  setenv("DISPLAY", server.Name().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  // The programs' runtime folder: a private one, as a session would give them.
  setenv("XDG_RUNTIME_DIR", BenchTempDir("runtime").c_str(), 1);
  const DamageWatch watch(server.Name());
  if (!watch.Ok()) {
    std::fprintf(stderr, "the X server has no DAMAGE extension\n");
    return 1;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(watch.Connection())).data;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(watch.Connection(), screen->root, XCB_CW_EVENT_MASK, &mask);
  watch.RoundTrip();

  const std::string trainer = acceptance::FiguronExecutable();
  Contender contenders[] = {{"the trainer", trainer.c_str(), {}, {}},
                            {"window with text and a menu", MENU_WINDOW_EXE, {}, {}},
                            {"bare 792 x 554 window", MINIMAL_WINDOW_EXE, {}, {}}};
  constexpr int kCount = static_cast<int>(std::size(contenders));
  int failures = 0;
  for (int i = 0; i < runs; ++i) {
    // A rotating order, so that none always finds the caches warmed by another.
    std::vector<Sample> round(kCount);
    bool whole = true;
    for (int turn = 0; turn < kCount; ++turn) {
      const int which = (i + turn) % kCount;
      round[which] = Measure(watch, contenders[which].executable, settle_ms);
      whole = whole && round[which].drawn_ms >= 0;
    }
    if (!whole) {
      ++failures;
      continue;
    }
    for (int c = 0; c < kCount; ++c) {
      contenders[c].drawn_ms.Add(round[c].drawn_ms);
      contenders[c].peak_mib.Add(static_cast<double>(round[c].peak_kib) / 1024);
    }
  }

  std::printf(
      "Start-up, exec to the main window's first frame drawn on Xvfb, and peak memory %d ms after "
      "it;\nmedians (quartiles) of %d interleaved rounds:\n",
      settle_ms, runs);
  for (const Contender& c : contenders)
    std::printf("  %-28s %s ms, peak %s MiB\n", c.name, c.drawn_ms.Text().c_str(),
                c.peak_mib.Text().c_str());
  for (int base = 1; base < kCount; ++base)
    std::printf("The trainer relative to the %s, round by round:\n  first frame %s x, peak %s x\n",
                contenders[base].name,
                contenders[0].drawn_ms.RatiosTo(contenders[base].drawn_ms).Text(2).c_str(),
                contenders[0].peak_mib.RatiosTo(contenders[base].peak_mib).Text(2).c_str());
  if (failures > 0)
    std::printf("  %d rounds had a start that never drew a main window\n", failures);
  return failures > 0 ? 1 : 0;
}
