#pragma once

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

}  // namespace testsupport
