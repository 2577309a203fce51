#pragma once

#include <string>
#include <vector>

#include "logic/OperationKind.h"
#include "logic/ShapeKind.h"
#include "logic/TargetTable.h"

namespace figuron {

// A stamp as the spoken hint places it: the first one's centre counted from the working area's
// centre (so that the picture lands on the target shown there), every later one's from the first
// stamp's centre.
struct SpokenStamp {
  OperationKind operation = okNone;
  ShapeKind shape = skNone;
  int dx = 0;
  int dy = 0;
  // A stamp the target's table does not hold: it cuts away what a stamp leaves beyond the
  // target's own edge, where the target's bitmap cut it off and the larger working area does not.
  bool trim = false;
  friend bool operator==(const SpokenStamp&, const SpokenStamp&) = default;
};

// The stamps that rebuild `target` on the working area: the table's, then, where its own edge
// cut some of them, NOT squares lying wholly beyond that edge over what would be left there.
std::vector<SpokenStamp> HintStamps(const TargetPicture& target);

// The hint as a screen reader speaks it: each stamp with its offset and the arrow steps to it,
// e.g. "звезда на 4 точки правее центра поля: 4 малых шага; затем ИСКЛЮЧАЮЩЕЕ ИЛИ звезда на 76
// точек левее первого штампа: 7 больших шагов и 6 малых. Большой шаг — …". Throws
// std::out_of_range outside tasks and variants 1..5.
std::string SpokenHintText(int task, int variant);

// The target thumbnail's description: the table's stamps, their operations and offsets from the
// first one. Throws std::out_of_range outside 1..5.
std::string TargetDescription(int task, int variant);

}  // namespace figuron
