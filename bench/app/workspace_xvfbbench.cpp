// The working area's paths as a pupil meets them, on the built trainer started as its own process
// on an Xvfb of its own and brought there through input: a pointer move over the area with the
// star selected, in free mode and in a series started with "Начать игру", and a stamp (XOR and the
// circle selected with their buttons, then a click). A path begins when XTest sends the input and
// ends when the X server has reported the area drawn, after one round trip; the trainer's CPU time
// over it is taken too. The yardsticks, in the same run and each its own executable on a server of
// its own, end at the same point: a bare window that repaints its 501 x 434 image on every move,
// and a bare window that XORs a filled circle into its image on a click and repaints that box.
// Many rounds, the cases in a rotating order; medians, quartiles, and ratios taken round by round.
// All the programs and servers share one processor (see ShareProcessors).
//
//   workspace_xvfbbench [rounds [paths per round [only the cases whose name holds this]]]
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/ProgramOnXvfb.h"
#include "bench/support/Rounds.h"
#include "bench/support/Samples.h"
#include "bench/support/TrainerOnXvfb.h"
#include "logic/OperationKind.h"
#include "logic/Shapes.h"

namespace {

using Clock = std::chrono::steady_clock;
using acceptance::ClientPoint;

// Sends the input `send` to `program` and waits until `damage` reports a drawing that meets `box`.
std::optional<Timing> TimePath(ProgramOnXvfb& program, xcb_damage_damage_t damage, DrawnBox box,
                               const std::function<void()>& send) {
  program.Watch().PassOver(damage);
  const double cpu = program.CpuSeconds();
  const auto start = Clock::now();
  send();
  if (!program.Watch().WaitForDrawingIn(damage, box, start + std::chrono::seconds(5)))
    return std::nullopt;
  const auto end = Clock::now();
  return Timing{std::chrono::duration<double, std::milli>(end - start).count(),
                (program.CpuSeconds() - cpu) * 1000};
}

// The next x along the area's middle row: from 100 to 400 in `step`s, then from 100 again, so
// never where the pointer already is.
int NextX(int& x, int step) {
  x = x >= 400 ? 100 : x + step;
  return x;
}

// The trainer's pointer moving over the area with the star selected.
class TrainerMoves {
 public:
  explicit TrainerMoves(TrainerOnXvfb& trainer) : trainer_(trainer) {
    ok_ = trainer_.ClickAndWait(acceptance::ShapeButton(figuron::skStar));
  }
  bool Ok() const { return ok_; }
  std::optional<Timing> Once() {
    const acceptance::TrainerOnScreen& screen = trainer_.Screen();
    const int x = NextX(x_, 2);
    return TimePath(trainer_.Program(), trainer_.WindowDamage(), trainer_.Area(), [&] {
      trainer_.Program().MovePointerNow(screen.X(acceptance::kWorkArea.x + x),
                                        screen.Y(acceptance::kWorkArea.y + 217));
    });
  }

 private:
  TrainerOnXvfb& trainer_;
  int x_ = 100;
  bool ok_ = false;
};

// The trainer stamping XOR circles: the selection is made with the buttons and the pointer is put
// where the click will be outside the timed part, as a pupil does it before clicking.
class TrainerStamps {
 public:
  explicit TrainerStamps(TrainerOnXvfb& trainer) : trainer_(trainer) {}
  std::optional<Timing> Once() {
    const acceptance::TrainerOnScreen& screen = trainer_.Screen();
    if (!trainer_.ClickAndWait(acceptance::OperationButton(figuron::okXor)) ||
        !trainer_.ClickAndWait(acceptance::ShapeButton(figuron::skCircle)))
      return std::nullopt;
    const int x = NextX(x_, 7);
    ProgramOnXvfb& program = trainer_.Program();
    // The outline appears where the click will land.
    if (!TimePath(program, trainer_.WindowDamage(), trainer_.Area(), [&] {
          program.MovePointerNow(screen.X(acceptance::kWorkArea.x + x),
                                 screen.Y(acceptance::kWorkArea.y + 217));
        }))
      return std::nullopt;
    return TimePath(program, trainer_.WindowDamage(), trainer_.Area(), [&] { program.ClickNow(); });
  }

 private:
  TrainerOnXvfb& trainer_;
  int x_ = 100;
};

// A yardstick program with one titled window on a server of its own, watched for drawing.
class Yardstick {
 public:
  Yardstick(const char* executable, const char* title) : program_(executable) {
    if (!program_.Ok()) return;
    window_ = acceptance::WaitForWindow(program_.Server(), title);
    if (!window_) return;
    damage_ = program_.Watch().WatchEveryDrawing(window_->id);
    // Its first frame is passed over.
    acceptance::Pause(std::chrono::milliseconds(500));
  }
  bool Ok() const { return window_.has_value(); }
  ProgramOnXvfb& Program() { return program_; }
  const acceptance::WindowInfo& Window() const { return *window_; }
  std::optional<Timing> Timed(const std::function<void()>& send) {
    return TimePath(program_, damage_, {0, 0, window_->width, window_->height}, send);
  }

 private:
  ProgramOnXvfb program_;
  std::optional<acceptance::WindowInfo> window_;
  xcb_damage_damage_t damage_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
  const int per_round = argc > 2 ? std::atoi(argv[2]) : 20;
  const std::string only = argc > 3 ? argv[3] : "";

  ShareProcessors(1);
  const auto trainers = TrainersInFreeMode(3);
  if (trainers.empty()) {
    std::fprintf(stderr, "a trainer did not reach free mode\n");
    return 1;
  }
  trainers[1]->StartSeries();
  TrainerMoves free_moves(*trainers[0]), series_moves(*trainers[1]);
  TrainerStamps stamps(*trainers[2]);
  Yardstick bare_area(BARE_AREA_EXE, "bare area"), bare_stamp(BARE_STAMP_EXE, "bare stamp");
  if (!free_moves.Ok() || !series_moves.Ok() || !bare_area.Ok() || !bare_stamp.Ok()) {
    std::fprintf(stderr, "a program was not ready\n");
    return 1;
  }
  int bare_x = 100, bare_stamp_x = 100;
  MeasuredPath cases[] = {
      {"trainer, move in free mode", [&] { return free_moves.Once(); }, {}, {}},
      {"trainer, move in a series", [&] { return series_moves.Once(); }, {}, {}},
      {"bare area, move",
       [&] {
         const acceptance::WindowInfo& w = bare_area.Window();
         const int x = NextX(bare_x, 2);
         return bare_area.Timed([&] { bare_area.Program().MovePointerNow(w.x + x, w.y + 217); });
       },
       {},
       {}},
      {"trainer, stamp", [&] { return stamps.Once(); }, {}, {}},
      {"bare stamp, click",
       [&] {
         const acceptance::WindowInfo& w = bare_stamp.Window();
         bare_stamp.Program().MovePointerNow(w.x + NextX(bare_stamp_x, 7), w.y + 217);
         bare_stamp.Program().Sync();
         return bare_stamp.Timed([&] { bare_stamp.Program().ClickNow(); });
       },
       {},
       {}},
  };
  for (MeasuredPath& c : cases) c.chosen = std::string(c.name).find(only) != std::string::npos;
  if (!RunInterleaved(cases, rounds, per_round)) return 1;

  std::printf(
      "The working area, input sent to the area drawn on the server; means of %d paths a round,\n"
      "medians (quartiles) of %d interleaved rounds:\n",
      per_round, rounds);
  PrintPaths(cases);
  std::printf("Ratios round by round:\n");
  PrintRatio(cases[0], cases[2]);
  PrintRatio(cases[1], cases[2]);
  PrintRatio(cases[3], cases[4]);
  return 0;
}
