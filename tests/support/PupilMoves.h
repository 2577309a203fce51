#pragma once

#include <vector>

#include "logic/Colors.h"
#include "logic/Composition.h"
#include "logic/TargetTable.h"
#include "logic/Targets.h"
#include "raster/Canvas.h"

namespace testsupport {

// Where a pupil must place a stamp other than the target table says. TEST52's first square
// reaches 17 rows below its bitmap, which clip them away; on the working area the pupil cuts that
// strip with the last square, moved right to cover it as well.
struct PupilMove {
  int task, variant, stamp;
  raster::Point at;
};
inline constexpr PupilMove kPupilMoves[] = {{5, 2, 3, {2, 174}}};

// One stamp of a pupil who builds a target: the operation and the shape to choose, and the point
// of the working area to click, the centre of the stamp's box.
struct PupilStamp {
  int operation, shape;
  raster::Point at;
};

// The stamps that build target (task, variant) where the working area's overlay shows it, in the
// order its hint gives, with the moves above. Throws std::out_of_range for an unknown target.
inline std::vector<PupilStamp> PupilStamps(int task, int variant) {
  figuron::TargetPicture steps = figuron::TargetFor(task, variant);
  for (const PupilMove& move : kPupilMoves)
    if (move.task == task && move.variant == variant) {
      steps.stamps[move.stamp].left = move.at.x;
      steps.stamps[move.stamp].top = move.at.y;
    }
  const raster::Point at = figuron::TargetOffset(figuron::kWorkAreaWidth, figuron::kWorkAreaHeight,
                                                 steps.width, steps.height);
  std::vector<PupilStamp> stamps;
  for (int i = 0; i < steps.StampCount(); ++i) {
    const figuron::TargetStamp& stamp = steps.stamps[i];
    stamps.push_back({stamp.operation,
                      stamp.shape,
                      {at.x + stamp.left + figuron::kStampSize / 2,
                       at.y + stamp.top + figuron::kStampSize / 2}});
  }
  return stamps;
}

}  // namespace testsupport
