/*
 * Turns the counts and clocks of a series into points, clock text and lamp faces, with functions
 * that share no state.
 */
#include "logic/Score.h"

#include <algorithm>

namespace figuron {

namespace {

// The pieces join without a jump: 300 s gives 100 + 600 / 6 = 200, 600 s gives 150, and 899 s
// already gives 100, as the division drops the remainder.
int TimePoints(int seconds) {
  if (seconds < 300) return 200;
  if (seconds < 900) return 100 + (900 - seconds) / 6;
  return 100;
}

int FailurePoints(int fail_count) { return fail_count < 20 ? 100 - 5 * fail_count : 0; }

int HintPoints(int hint_count) { return hint_count < 10 ? 100 - 10 * hint_count : 0; }

std::string TwoDigits(int value) {
  return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

}  // namespace

// 600 s, 3 failures and 2 hints give 150 + 85 + 80 = 315. Without the clamps a negative count
// would add points beyond a part's maximum.
int ScorePoints(int exercise_seconds, int fail_count, int hint_count) {
  return TimePoints(std::max(exercise_seconds, 0)) + FailurePoints(std::max(fail_count, 0)) +
         HintPoints(std::max(hint_count, 0));
}

std::string ComputeScore(int exercise_seconds, int fail_count, int hint_count) {
  return std::to_string(ScorePoints(exercise_seconds, fail_count, hint_count));
}

std::string TimeText(int seconds) {
  seconds = std::max(seconds, 0);
  return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

// Each limit still belongs to the earlier lamp: 900 s is green, 901 s yellow, 1200 s yellow, 1201
// s red.
LampImages LampImagesAt(int session_seconds) {
  if (session_seconds < 1) return {liGreenOff, liYellowOff, liRedOff};
  if (session_seconds <= kYellowLampMinutes * 60) return {liGreenLit, liYellowOff, liRedOff};
  if (session_seconds <= kRedLampMinutes * 60) return {liGreenOff, liYellowLit, liRedOff};
  return {liGreenOff, liYellowOff, liRedLit};
}

}  // namespace figuron
