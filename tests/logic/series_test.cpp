// The rules of an exercise series without a window: start, the variant of each task, checks that
// fail or solve, hints, the victory's score, the meter's segments and calls outside a series.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/Series.h"
#include "random/RNDGen.h"

namespace figuron {
namespace {

// A target's signature and pictures that match it or not: the model only passes them on to
// SignaturesMatch, which has its own tests.
constexpr ShapeSignature kTarget{20000, 1500, -800, 18000, 700, 300};
constexpr ShapeSignature kNear{20999, 1500, -800, 18000, 700, 300};
constexpr ShapeSignature kEmpty{};

// The statuses of tasks 1..5 as digits, "31000" for task 1 solved and task 2 current.
std::string Statuses(const TSeries& series) {
  std::string digits;
  for (int task = 1; task <= kSeriesTasks; ++task)
    digits += static_cast<char>('0' + series.TaskStatuses()[task]);
  return digits;
}

// A series whose variants come from a script, each draw recorded with its bound.
struct ScriptedSeries {
  std::vector<int> draws = {2, 0, 4, 1, 3, 3, 0};
  std::vector<int> bounds;
  TSeries series{[this](int n) {
    bounds.push_back(n);
    return draws[(bounds.size() - 1) % draws.size()];
  }};

  void StartAndBegin() {
    series.Start();
    series.BeginTask();
    series.SetTargetSignature(kTarget);
  }
  // A picture that matches, then what the window does next: the next task begins.
  CheckOutcome Solve() {
    const CheckOutcome outcome = series.Check(kNear);
    if (outcome == CheckOutcome::kNextTask || outcome == CheckOutcome::kVictory) series.Advance();
    if (outcome == CheckOutcome::kNextTask) series.BeginTask();
    return outcome;
  }
};

TEST(Series, APupilsSeriesStepByStep) {
  enum Act { kStart, kHint, kFail, kSolve, kTick };
  const struct {
    Act act;
    int outcome;  // the check's outcome, -1 for acts that are no check
    int task, variant, fails, hints;
    const char* statuses;
  } steps[] = {
      {kStart, -1, 1, 3, 0, 0, "10000"},  // task 1 current, variant drawn 2 + 1
      {kHint, -1, 1, 3, 0, 1, "10000"},
      {kFail, int(CheckOutcome::kFailed), 1, 3, 1, 1, "20000"},     // the task stays, failed
      {kFail, int(CheckOutcome::kFailed), 1, 3, 2, 1, "20000"},     // every failure counts
      {kSolve, int(CheckOutcome::kNextTask), 2, 1, 2, 1, "31000"},  // failed, then solved: solved
      {kTick, -1, 2, 1, 2, 1, "31000"},
      {kSolve, int(CheckOutcome::kNextTask), 3, 5, 2, 1, "33100"},
      {kHint, -1, 3, 5, 2, 2, "33100"},
      {kFail, int(CheckOutcome::kFailed), 3, 5, 3, 2, "33200"},
      {kSolve, int(CheckOutcome::kNextTask), 4, 2, 3, 2, "33310"},
      {kSolve, int(CheckOutcome::kNextTask), 5, 4, 3, 2, "33331"},
      // The fifth success: task 6, every status kept solved, no variant drawn.
      {kSolve, int(CheckOutcome::kVictory), 6, 4, 3, 2, "33333"},
      {kHint, -1, 6, 4, 3, 2, "33333"},  // no task to hint at: nothing counted
      // A new series clears what the last one left, and draws on from the script.
      {kStart, -1, 1, 4, 0, 0, "10000"},
  };
  ScriptedSeries s;
  int n = 0;
  for (const auto& step : steps) {
    int outcome = -1;
    switch (step.act) {
      case kStart:
        s.StartAndBegin();
        break;
      case kHint:
        s.series.CountHint();
        break;
      case kFail:
        outcome = int(s.series.Check(kEmpty));
        break;
      case kSolve:
        outcome = int(s.Solve());
        break;
      case kTick:
        s.series.Tick();
        break;
    }
    ++n;
    EXPECT_EQ(outcome, step.outcome) << "step " << n;
    EXPECT_EQ(s.series.TaskNumber(), step.task) << "step " << n;
    EXPECT_EQ(s.series.VariantNumber(), step.variant) << "step " << n;
    EXPECT_EQ(s.series.FailCount(), step.fails) << "step " << n;
    EXPECT_EQ(s.series.HintCount(), step.hints) << "step " << n;
    EXPECT_EQ(Statuses(s.series), step.statuses) << "step " << n;
  }
  // One draw of 0..4 per task begun: five in the first series, one in the second.
  EXPECT_EQ(s.bounds, std::vector<int>(6, 5));
}

TEST(Series, StartClearsCountersStatusesTaskAndClock) {
  ScriptedSeries s;
  s.StartAndBegin();
  s.series.CountHint();
  s.series.Check(kEmpty);
  s.Solve();
  for (int i = 0; i < 42; ++i) s.series.Tick();
  ASSERT_EQ(s.series.ExerciseSeconds(), 42);
  s.series.Start();
  EXPECT_EQ(s.series.TaskNumber(), 1);
  EXPECT_EQ(s.series.FailCount(), 0);
  EXPECT_EQ(s.series.HintCount(), 0);
  EXPECT_EQ(s.series.ExerciseSeconds(), 0);
  EXPECT_EQ(Statuses(s.series), "00000") << "task 1 is current only once its target is begun";
}

// The victory's score from the time, failure and hint parts (see the score's own table); the
// counts differ, so a score taken with them swapped differs too.
TEST(Series, TheFifthSuccessIsVictoryWithTheScoreOfTimeFailuresAndHints) {
  const struct {
    int seconds_before, seconds_after;  // ticks before the fifth check, and while its success shows
    int fails, hints;
    int score;
  } cases[] = {
      {600, 0, 2, 1, 330},   // 150 + 90 + 90; swapped 150 + 95 + 80
      {599, 1, 2, 1, 330},   // the seconds while the success shows count
      {240, 0, 3, 1, 375},   // 200 + 85 + 90; swapped 200 + 95 + 70
      {900, 0, 20, 4, 160},  // 100 + 0 + 60; swapped 100 + 80 + 0
      {0, 0, 0, 12, 300},    // 200 + 100 + 0
  };
  for (const auto& c : cases) {
    ScriptedSeries s;
    s.StartAndBegin();
    for (int i = 0; i < c.hints; ++i) s.series.CountHint();
    for (int i = 0; i < c.fails; ++i) s.series.Check(kEmpty);
    for (int i = 0; i < c.seconds_before; ++i) s.series.Tick();
    for (int task = 1; task < kSeriesTasks; ++task) ASSERT_EQ(s.Solve(), CheckOutcome::kNextTask);
    ASSERT_EQ(s.series.Check(kTarget), CheckOutcome::kVictory);
    for (int i = 0; i < c.seconds_after; ++i) s.series.Tick();
    s.series.Advance();
    EXPECT_EQ(s.series.Score(), c.score) << c.seconds_before + c.seconds_after << " s, " << c.fails
                                         << " failures, " << c.hints << " hints";
  }
}

TEST(Series, EachMeterSegmentShowsItsTaskAndNoOtherSegmentHasOne) {
  ScriptedSeries s;
  s.StartAndBegin();
  s.Solve();
  s.Solve();
  s.series.Check(kEmpty);  // task 3 failed, task 2 solved, task 4 not begun
  ASSERT_EQ(Statuses(s.series), "33200");
  const struct {
    int nr;
    std::optional<TaskStatus> status;
  } cases[] = {{0, tsSolved},   {1, tsSolved},      {2, tsFailed},     {3, tsNotBegun},
               {4, tsNotBegun}, {-1, std::nullopt}, {5, std::nullopt}, {255, std::nullopt}};
  for (const auto& c : cases)
    EXPECT_EQ(s.series.SegmentStatus(c.nr), c.status) << "segment " << c.nr;
  s.series.Check(kTarget);
  s.series.Advance();
  s.series.BeginTask();
  EXPECT_EQ(s.series.SegmentStatus(2), tsSolved);
  EXPECT_EQ(s.series.SegmentStatus(3), tsCurrent);
}

// Before the first series and after the fifth task no task is under way: a check, the next task
// or a task begun change nothing and draw no variant.
TEST(Series, OutsideASeriesChecksHintsAndTasksChangeNothing) {
  const struct {
    const char* when;
    int solved;  // tasks solved after a start; -1 for no start at all
    int task;
    const char* statuses;
  } cases[] = {{"before the first series", -1, 0, "00000"},
               {"after the fifth task", kSeriesTasks, 6, "33333"}};
  for (const auto& c : cases) {
    ScriptedSeries s;
    s.series.SetTargetSignature(kTarget);
    if (c.solved >= 0) s.StartAndBegin();
    for (int task = 1; task <= c.solved; ++task) s.Solve();
    const std::size_t draws = s.bounds.size();
    EXPECT_EQ(s.series.Check(kNear), CheckOutcome::kNoTask) << c.when;
    EXPECT_EQ(s.series.Check(kEmpty), CheckOutcome::kNoTask) << c.when;
    const int hints = s.series.HintCount();
    s.series.Advance();
    s.series.BeginTask();
    s.series.CountHint();
    EXPECT_FALSE(s.series.TaskUnderWay()) << c.when;
    EXPECT_EQ(s.series.TaskNumber(), c.task) << c.when;
    EXPECT_EQ(s.series.FailCount(), 0) << c.when;
    EXPECT_EQ(s.series.HintCount(), hints) << c.when << ": no hint counted";
    EXPECT_EQ(Statuses(s.series), c.statuses) << c.when;
    EXPECT_EQ(s.bounds.size(), draws) << c.when << ": no variant drawn";
  }
}

// Without a source of its own a series draws each variant from the program's generator, once
// with RandomBelow(5) per task, as the unit's pool gives them.
TEST(Series, VariantsComeFromTheProgramsGenerator) {
  rndgen::TEntropyPool expected = rndgen::UnitPool();
  TSeries series;
  series.Start();
  for (int task = 1; task <= kSeriesTasks; ++task) {
    series.BeginTask();
    EXPECT_EQ(series.VariantNumber(), expected.RandomBelow(5) + 1) << "task " << task;
    series.SetTargetSignature(kTarget);
    ASSERT_NE(series.Check(kTarget), CheckOutcome::kFailed);
    series.Advance();
  }
}

}  // namespace
}  // namespace figuron
