#pragma once
// Paths a person waits for, measured in interleaved rounds: every round runs each path a number
// of times, in an order that rotates from round to round, and keeps the means of that round.
#include <cstdio>
#include <functional>
#include <optional>
#include <span>

#include "bench/support/Samples.h"

// One run of a path: how long it took and the CPU time the program used meanwhile, in ms.
struct Timing {
  double wall_ms = 0, cpu_ms = 0;
};

struct MeasuredPath {
  const char* name;
  // One run; nothing when it failed (what it waited for did not come).
  std::function<std::optional<Timing>()> once;
  Samples wall_ms, cpu_ms;
  bool chosen = true;  // left out when false

  // Runs the path `count` times and adds the means as one sample each; false when a run failed.
  bool RunRound(int count) {
    double wall = 0, cpu = 0;
    for (int i = 0; i < count; ++i) {
      const std::optional<Timing> timing = once();
      if (!timing) {
        std::fprintf(stderr, "%s: a run failed\n", name);
        return false;
      }
      wall += timing->wall_ms;
      cpu += timing->cpu_ms;
    }
    wall_ms.Add(wall / count);
    cpu_ms.Add(cpu / count);
    return true;
  }
};

// A first round that warms every program up and is not counted, then `rounds` counted ones.
inline bool RunInterleaved(std::span<MeasuredPath> paths, int rounds, int per_round) {
  for (MeasuredPath& path : paths)
    if (path.chosen && !path.RunRound(per_round)) return false;
  for (MeasuredPath& path : paths) path.wall_ms = path.cpu_ms = Samples();
  const int count = static_cast<int>(paths.size());
  for (int r = 0; r < rounds; ++r)
    for (int turn = 0; turn < count; ++turn)
      if (MeasuredPath& path = paths[(r + turn) % count]; path.chosen && !path.RunRound(per_round))
        return false;
  return true;
}

// Each chosen path's medians (quartiles) of its time and of the program's CPU time.
inline void PrintPaths(std::span<const MeasuredPath> paths) {
  for (const MeasuredPath& path : paths)
    if (path.chosen)
      std::printf("  %-28s %s ms, the program's CPU %s ms\n", path.name,
                  path.wall_ms.Text(3).c_str(), path.cpu_ms.Text(3).c_str());
}

// A path as a multiple of its yardstick, round by round.
inline void PrintRatio(const MeasuredPath& path, const MeasuredPath& yardstick) {
  if (!path.chosen || !yardstick.chosen) return;
  std::printf("  %s / %s: time %s x, CPU %s x\n", path.name, yardstick.name,
              path.wall_ms.RatiosTo(yardstick.wall_ms).Text(2).c_str(),
              path.cpu_ms.RatiosTo(yardstick.cpu_ms).Text(2).c_str());
}
