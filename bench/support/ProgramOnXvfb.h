#pragma once
// A program started as its own process on an Xvfb of its own (through the acceptance tests'
// layer), a connection there that hears what the X server reports drawn, hands that act through
// XTest at once (the timing is the benchmark's), and the process's CPU time and wake-ups as the
// kernel counts them over all its threads.
#include <dirent.h>
#include <sched.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "acceptance/AcceptanceX.h"
#include "bench/support/DamageWatch.h"

// The screen of the benchmarks' private servers.
inline constexpr const char* kBenchScreen = "1920x1080x24";

// Keeps this process and every process it starts from now on (the programs, the yardsticks and
// their X servers) to the same last `count` processors it may use. On a shared machine of virtual
// processors that run at different speeds from moment to moment, where the programs and their
// servers land decides a short path's time more than the programs do; on one shared processor
// both sides of a comparison do all their work, theirs and their X server's, on the same one.
inline void ShareProcessors(int count) {
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  cpu_set_t chosen;
  CPU_ZERO(&chosen);
  for (int cpu = CPU_SETSIZE - 1, left = count; cpu >= 0 && left > 0; --cpu)
    if (CPU_ISSET(cpu, &allowed)) {
      CPU_SET(cpu, &chosen);
      --left;
    }
  sched_setaffinity(0, sizeof chosen, &chosen);
}

// A private folder of this run, made at the first call for `what` and removed with what is in it
// at exit.
inline std::string BenchTempDir(const std::string& what) {
  static std::mutex guard;
  const std::lock_guard<std::mutex> lock(guard);
  static std::map<std::string, std::string> made;
  if (const auto found = made.find(what); found != made.end()) return found->second;
  std::string name = "/tmp/figuron-bench-" + what + "-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) return {};
  if (made.empty())
    std::atexit([] {
      for (const auto& [kind, dir] : made) std::filesystem::remove_all(dir);
    });
  return made[what] = name;
}

class ProgramOnXvfb {
 public:
  explicit ProgramOnXvfb(const std::string& executable, const std::vector<std::string>& args = {},
                         const std::vector<std::pair<std::string, std::string>>& env = {})
      : server_(kBenchScreen),
        program_(server_, WithRuntimeDir(env), args, executable),
        watch_(server_.Name()) {}
  ProgramOnXvfb(const ProgramOnXvfb&) = delete;
  ProgramOnXvfb& operator=(const ProgramOnXvfb&) = delete;

  bool Ok() const { return server_.Ok() && watch_.Ok(); }
  const acceptance::XServer& Server() const { return server_; }
  acceptance::Program& Process() { return program_; }
  const DamageWatch& Watch() const { return watch_; }
  xcb_window_t Root() const {
    return xcb_setup_roots_iterator(xcb_get_setup(watch_.Connection())).data->root;
  }

  // The pointer moved to (x, y) on the screen, a left click, a key of `keysym` pressed and
  // released: sent at once.
  void MovePointerNow(int x, int y) const;
  void ClickNow() const;
  void PressKeyNow(unsigned long keysym) const;
  // Waits until the server has handled what was sent so far.
  void Sync() const;

  // The CPU time the process has used so far, all its threads together (those that have ended
  // too), in seconds.
  double CpuSeconds() const {
    clockid_t clock{};
    timespec t{};
    if (clock_getcpuclockid(program_.Pid(), &clock) != 0 || clock_gettime(clock, &t) != 0) return 0;
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
  }

  // The context switches of each of the process's threads now, voluntary and not: each is one
  // wake-up of that thread.
  std::map<int, long long> ContextSwitches() const {
    std::map<int, long long> switches;
    const std::string tasks = "/proc/" + std::to_string(program_.Pid()) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (dir == nullptr) return switches;
    while (const dirent* entry = readdir(dir)) {
      if (entry->d_name[0] == '.') continue;
      FILE* status = std::fopen((tasks + "/" + entry->d_name + "/status").c_str(), "r");
      if (status == nullptr) continue;
      char line[256];
      long long count = 0, value = 0;
      while (std::fgets(line, sizeof line, status) != nullptr)
        if (std::sscanf(line, "voluntary_ctxt_switches: %lld", &value) == 1 ||
            std::sscanf(line, "nonvoluntary_ctxt_switches: %lld", &value) == 1)
          count += value;
      std::fclose(status);
      switches[std::atoi(entry->d_name)] = count;
    }
    closedir(dir);
    return switches;
  }

 private:
  static std::vector<std::pair<std::string, std::string>> WithRuntimeDir(
      std::vector<std::pair<std::string, std::string>> env) {
    // The programs' runtime folder: a private one, as a session would give them.
    env.emplace_back("XDG_RUNTIME_DIR", BenchTempDir("runtime"));
    return env;
  }

  acceptance::XServer server_;
  acceptance::Program program_;
  DamageWatch watch_;
};

// The wake-ups between two readings of ContextSwitches: for every thread the switches it made in
// between, all of them for a thread that began in between. A thread that ended in between is left
// out: nothing of it can be read any more.
inline long long WakeUpsBetween(const std::map<int, long long>& before,
                                const std::map<int, long long>& after) {
  long long total = 0;
  for (const auto& [thread, count] : after) {
    const auto earlier = before.find(thread);
    total += earlier == before.end() ? count : count - earlier->second;
  }
  return total;
}
