/*
 * Builds the spoken messages of a series from its task numbers, clocks and statuses. Lamp faces
 * come from LampImagesAt, so speech switches lamps at the same seconds as the display.
 */
#include "logic/SeriesSpeech.h"

#include <algorithm>

#include "logic/SpokenFormat.h"

namespace figuron {

std::string TaskStartsText(int task) {
  return FormatSpoken(spoken::kTaskStarts, {std::to_string(task), std::to_string(kSeriesTasks)});
}

// Compares faces, so a lamp that stays lit is not announced again: going from 900 s to 901 s gives
// the yellow text, from 901 s to 902 s none.
std::optional<std::string> LampChangeText(const LampImages& before, const LampImages& now) {
  if (now.red == liRedLit && before.red != liRedLit) return Translate(spoken::kRedLampLit);
  if (now.yellow == liYellowLit && before.yellow != liYellowLit)
    return Translate(spoken::kYellowLampLit);
  return std::nullopt;
}

// LampImagesAt lights at most one lamp, so the tests below cannot overwrite each other. Before the
// first second none is lit and the pattern without a lamp is used. 65 and 1000 seconds give
// "01:05", "16:40" and the yellow lamp.
std::string ClocksText(int exerciseSeconds, int sessionSeconds) {
  const LampImages lamps = LampImagesAt(sessionSeconds);
  const std::string exercise = TimeText(exerciseSeconds);
  const std::string session = TimeText(sessionSeconds);
  std::string lit;
  if (lamps.green == liGreenLit) lit = Translate(spoken::kGreenLamp);
  if (lamps.yellow == liYellowLit) lit = Translate(spoken::kYellowLamp);
  if (lamps.red == liRedLit) lit = Translate(spoken::kRedLamp);
  if (lit.empty()) return FormatSpoken(spoken::kClocksNoLamp, {exercise, session});
  return FormatSpoken(spoken::kClocksWithLamp, {exercise, session, lit});
}

// Starts at begin() + 1 because entry 0 belongs to no task.
int TasksDone(const std::array<TaskStatus, kSeriesTasks + 1>& statuses) {
  return static_cast<int>(std::count(statuses.begin() + 1, statuses.end(), tsSolved));
}

}  // namespace figuron
