// The trainer left alone, as a pupil leaves it: the built program started as its own process on
// an Xvfb of its own and brought through input to free mode, and a second one into a series
// started with "Начать игру", beside the window with text and a menu (its own executable on a
// server of its own), all idling over the same stretches of time. For each, the wake-ups a second
// (the voluntary and involuntary context switches of all its threads, as the kernel counts them)
// and its CPU time as a share of one core.
//
//   idle_xvfbbench [rounds [seconds a round]]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "bench/support/ProgramOnXvfb.h"
#include "bench/support/Samples.h"
#include "bench/support/TrainerOnXvfb.h"

namespace {

struct Idler {
  const char* name;
  ProgramOnXvfb* program;
  Samples wake_ups, cpu_percent;
  std::map<int, long long> switches;
  double cpu = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
  const double seconds = argc > 2 ? std::atof(argv[2]) : 10;

  const auto trainers = TrainersInFreeMode(2);
  ProgramOnXvfb menu_window(MENU_WINDOW_EXE);
  if (trainers.empty() || !acceptance::WaitForWindow(menu_window.Server(), "menu window")) {
    std::fprintf(stderr, "a program was not ready\n");
    return 1;
  }
  trainers[1]->StartSeries();
  // What the last input set going has settled.
  acceptance::Pause(std::chrono::seconds(2));

  Idler idlers[] = {{"the trainer in free mode", &trainers[0]->Program(), {}, {}, {}, 0},
                    {"the trainer in a series", &trainers[1]->Program(), {}, {}, {}, 0},
                    {"window with text and a menu", &menu_window, {}, {}, {}, 0}};
  for (int r = 0; r < rounds; ++r) {
    for (Idler& idler : idlers) {
      idler.switches = idler.program->ContextSwitches();
      idler.cpu = idler.program->CpuSeconds();
    }
    const auto begin = std::chrono::steady_clock::now();
    acceptance::Pause(acceptance::Seconds(seconds));
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    for (Idler& idler : idlers) {
      idler.wake_ups.Add(
          static_cast<double>(WakeUpsBetween(idler.switches, idler.program->ContextSwitches())) /
          elapsed);
      idler.cpu_percent.Add((idler.program->CpuSeconds() - idler.cpu) / elapsed * 100);
    }
  }

  std::printf(
      "Idle, all threads of each program over the same %.0f s stretches; medians (quartiles) of "
      "%d:\n",
      seconds, rounds);
  for (const Idler& idler : idlers)
    std::printf("  %-28s %s wake-ups a second, %s %% of a core\n", idler.name,
                idler.wake_ups.Text(1).c_str(), idler.cpu_percent.Text(2).c_str());
  return 0;
}
