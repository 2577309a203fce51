#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "logic/Signature.h"

namespace figuron {

inline constexpr int kSeriesTasks = 5;

// How a task of the series stands; the meter shows one segment per task in its status's colour.
enum TaskStatus : int { tsNotBegun = 0, tsCurrent = 1, tsFailed = 2, tsSolved = 3 };

// What a check of the pupil's picture leads to.
enum class CheckOutcome {
  kFailed,    // the task stays; its status is failed and the failure counted
  kNextTask,  // solved; once the success is shown, Advance moves on to the next task
  kVictory,   // the fifth task solved; once the success is shown, Advance ends the tasks
  kNoTask,    // no task is under way (before the first series, after the fifth task): nothing
              // changes
};

// The rules of an exercise series, apart from the window that shows it: five tasks one after the
// other, each judged by the likeness of the picture's signature to its target's, the failures and
// hints counted, the exercise seconds that the score rewards.
class TSeries {
 public:
  // `random_below(n)` draws 0..n-1 for the variant of each task: the program's generator unless a
  // caller gives its own.
  using RandomBelow = std::function<int(int)>;
  explicit TSeries(RandomBelow random_below = {});

  // A new series: no failure, no hint, task 1, every task not begun, the exercise seconds at 0.
  void Start();

  // The current task becomes current and gets a variant, 1..5, drawn once by `random_below(5)`;
  // its target is the caller's to load. Does nothing while no task is under way.
  void BeginTask();
  void SetTargetSignature(const ShapeSignature& signature) { target_ = signature; }

  // Judges the picture's signature against the target's. A match marks the task solved but does
  // not move on: Advance does, after the success was shown. A mismatch marks it failed and counts.
  CheckOutcome Check(const ShapeSignature& picture);
  // The task after a solved one: TaskNumber + 1, so 6 after the fifth (until the next start).
  void Advance();

  // Counts a hint asked for the current task; none is counted while no task is under way.
  void CountHint() {
    if (TaskUnderWay()) ++hints_;
  }
  // The clock of the exercise: back to 0, one second more.
  void RestartClock() { seconds_ = 0; }
  void Tick() { ++seconds_; }

  // The score of the series so far (see ScorePoints).
  int Score() const;

  // The status of the task that meter segment `nr` (0..4, left to right) shows, task nr + 1;
  // none for any other segment number.
  std::optional<TaskStatus> SegmentStatus(int nr) const;

  // Whether a task is under way: from Start until the fifth task is solved.
  bool TaskUnderWay() const { return task_ >= 1 && task_ <= kSeriesTasks; }
  // 1..5 during a series, 6 after its fifth task was solved, 0 before the first series.
  int TaskNumber() const { return task_; }
  int VariantNumber() const { return variant_; }
  // Indexed by task number 1..5; entry 0 is unused.
  const std::array<TaskStatus, kSeriesTasks + 1>& TaskStatuses() const { return statuses_; }
  int FailCount() const { return fails_; }
  int HintCount() const { return hints_; }
  int ExerciseSeconds() const { return seconds_; }
  const ShapeSignature& TargetSignature() const { return target_; }

 private:
  RandomBelow random_below_;
  int task_ = 0;
  int variant_ = 0;
  std::array<TaskStatus, kSeriesTasks + 1> statuses_{};
  int fails_ = 0;
  int hints_ = 0;
  int seconds_ = 0;
  ShapeSignature target_{};
};

}  // namespace figuron
