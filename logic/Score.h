#pragma once

#include <string>

#include "logic/Translatable.h"

namespace figuron {

// The score of a finished series, 100..400: a time part (200 under 5 minutes, then one point less
// per 6 seconds down to 100 from 15 minutes on), 100 less 5 per failed check (0 from 20 on) and
// 100 less 10 per hint (0 from 10 on). Negative counts are treated as 0.
int ScorePoints(int exercise_seconds, int fail_count, int hint_count);

// ScorePoints as decimal text, as the victory message shows it.
std::string ComputeScore(int exercise_seconds, int fail_count, int hint_count);

// A clock's text for a number of seconds: minutes ":" seconds, each with a leading "0" below 10.
// Minutes are not limited (6000 s gives "100:00"). Negative counts show as "00:00".
std::string TimeText(int seconds);

// The lamps' tooltip, the time text of the session seconds in a pattern.
inline constexpr TText kSessionTooltip = FIGURON_TRANSLATE_NOOP("Score", "Общее время - %1");

// Indexes in the lamp image list: each lamp has an "off" and a "lit" face.
enum LampImage : int {
  liGreenOff = 0,
  liGreenLit = 1,
  liYellowOff = 2,
  liYellowLit = 3,
  liRedOff = 4,
  liRedLit = 5,
};

// The faces of the three lamps, left to right (Image6, Image3, Image5).
struct LampImages {
  int green = liGreenOff;
  int yellow = liYellowOff;
  int red = liRedOff;
  friend bool operator==(const LampImages&, const LampImages&) = default;
};

// The session's minutes after which the yellow and then the red lamp take over.
inline constexpr int kYellowLampMinutes = 15;
inline constexpr int kRedLampMinutes = 20;

// The lamps after the given number of session-clock ticks: all off before the first tick, green
// lit up to 15 minutes (900 s), yellow lit up to 20 minutes (1200 s), red lit from then on.
LampImages LampImagesAt(int session_seconds);

}  // namespace figuron
