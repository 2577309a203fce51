#include "logic/Score.h"

#include <algorithm>

namespace figuron {

namespace {

int TimePoints(int seconds) {
  if (seconds < 300) return 200;
  if (seconds < 900) return 100 + (900 - seconds) / 6;
  return 100;
}

int FailurePoints(int failCount) { return failCount < 20 ? 100 - 5 * failCount : 0; }

int HintPoints(int hintCount) { return hintCount < 10 ? 100 - 10 * hintCount : 0; }

std::string TwoDigits(int value) {
  return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

}  // namespace

int ScorePoints(int exerciseSeconds, int failCount, int hintCount) {
  return TimePoints(std::max(exerciseSeconds, 0)) + FailurePoints(std::max(failCount, 0)) +
         HintPoints(std::max(hintCount, 0));
}

std::string ComputeScore(int exerciseSeconds, int failCount, int hintCount) {
  return std::to_string(ScorePoints(exerciseSeconds, failCount, hintCount));
}

std::string TimeText(int seconds) {
  seconds = std::max(seconds, 0);
  return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

std::string SessionTooltip(int sessionSeconds) {
  return "Общее время - " + TimeText(sessionSeconds);
}

LampImages LampImagesAt(int sessionSeconds) {
  if (sessionSeconds < 1) return {liGreenOff, liYellowOff, liRedOff};
  if (sessionSeconds <= 900) return {liGreenLit, liYellowOff, liRedOff};
  if (sessionSeconds <= 1200) return {liGreenOff, liYellowLit, liRedOff};
  return {liGreenOff, liYellowOff, liRedLit};
}

}  // namespace figuron
