/*
 * Steps a series through its tasks. Start comes first; then for each task BeginTask draws the
 * variant, the caller sets the target's signature, Check judges pictures until one matches, and
 * Advance moves on. The task number guards these steps, so outside 1..5 they change nothing.
 */
#include "logic/Series.h"

#include <utility>

#include "logic/Score.h"
#include "random/RNDGen.h"

namespace figuron {

TSeries::TSeries(RandomBelow random_below) : random_below_(std::move(random_below)) {
  // Tests the member, not the parameter, which has been moved from.
  if (!random_below_) random_below_ = [](int n) { return rndgen::RandomBelow(n); };
}

void TSeries::Start() {
  hints_ = 0;
  fails_ = 0;
  task_ = 1;
  statuses_.fill(tsNotBegun);
  seconds_ = 0;
}

void TSeries::BeginTask() {
  if (!TaskUnderWay()) return;
  statuses_[task_] = tsCurrent;
  variant_ = random_below_(5) + 1;
}

// A failed task can be checked again: a later match turns its status to solved, but the counted
// failures stay.
CheckOutcome TSeries::Check(const ShapeSignature& picture) {
  if (!TaskUnderWay()) return CheckOutcome::kNoTask;
  if (!SignaturesMatch(picture, target_)) {
    ++fails_;
    statuses_[task_] = tsFailed;
    return CheckOutcome::kFailed;
  }
  statuses_[task_] = tsSolved;
  return task_ < kSeriesTasks ? CheckOutcome::kNextTask : CheckOutcome::kVictory;
}

// Does not look at the status, so the caller must wait for a solved outcome.
void TSeries::Advance() {
  if (TaskUnderWay()) ++task_;
}

int TSeries::Score() const { return ScorePoints(seconds_, fails_, hints_); }

std::optional<TaskStatus> TSeries::SegmentStatus(int nr) const {
  if (nr < 0 || nr >= kSeriesTasks) return std::nullopt;
  return statuses_[nr + 1];
}

}  // namespace figuron
