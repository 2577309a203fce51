#pragma once
// What the benchmarks on a real X server share: their own Xvfb, a round trip that waits until the
// server has drawn what was sent, and a reporter that prints each result against its yardsticks.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <xcb/xcb.h>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "acceptance/AcceptanceX.h"

// The screen of the benchmarks' private Xvfb.
inline constexpr const char* kBenchScreen = "1920x1080x24";

// Points Qt's xcb platform at `server`; exits when it could not be started.
inline void UseBenchXServer(const acceptance::XServer& server) {
  if (!server.Ok()) {
    std::fprintf(stderr, "could not start Xvfb\n");
    std::exit(1);
  }
  setenv("DISPLAY", server.Name().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
}

// Waits for the X server's answer to one request: everything sent before (the flushed paint) has
// been processed.
inline void XRoundTrip() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11->connection();
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

inline long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

inline long PeakRssKib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The console output, then each benchmark's CPU (or wall) time as a multiple of every yardstick
// (medians when the run has repetitions).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // `wall`: compare real (or manual) times instead of CPU times.
  explicit RatioReporter(std::vector<std::string> yardsticks, bool wall = false)
      : yardsticks_(std::move(yardsticks)), wall_(wall) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      const std::string name =
          run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
      if (!run.error_occurred)
        times_[name] = wall_ ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const std::string& yardstick : yardsticks_) {
      const double base = times_[yardstick];
      if (base <= 0) continue;
      std::cout << (wall_ ? "\nTime" : "\nCPU time") << " relative to " << yardstick << ":\n";
      for (const auto& [name, time] : times_)
        if (name != yardstick) std::cout << "  " << name << ": " << time / base << " x\n";
    }
  }

 private:
  std::vector<std::string> yardsticks_;
  bool wall_;
  std::map<std::string, double> times_;
};
