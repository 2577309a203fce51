#pragma once

#include <string>
#include <vector>

#include "logic/OperationKind.h"
#include "logic/ShapeKind.h"
#include "logic/WorkArea.h"
#include "raster/Canvas.h"

namespace figuron {

// What the working area tells a screen reader: where the stamp box is, what each stamp did, and
// the stamps the picture holds, in the order they were made, with their places. It keeps the
// stamps made since the picture was last cleared.
class TBoardSpeech {
 public:
  // A stamp of `shape` with `operation` at `at` and what it did. Keeps it when it was made and
  // returns what to say: "круг, ИЛИ: поставлен. Выбор снят." and whether the picture is left
  // empty; or why nothing was stamped.
  std::string Stamped(ShapeKind shape, OperationKind operation, raster::Point at,
                      const StampResult& result);
  // The picture was emptied: its stamps are forgotten.
  void Cleared() { stamps_.clear(); }

  // Where the box centred at `at` is: from the last stamp (and from the first one once there
  // are two), or from the area's centre before the first stamp; and whether it is at the edge.
  std::string Where(raster::Point at) const;
  // The point the box goes back to: the last stamp's, or the centre before the first stamp.
  raster::Point LastStampPoint() const;
  // The first stamp's point, or the centre before the first stamp.
  raster::Point FirstStampPoint() const;

  // The stamps read back: how many, then each with its shape, operation and place (the first
  // from the centre, the others from the first stamp).
  std::string StampsText() const;

  // What is selected now: "Фигура: круг, операция: ИЛИ.", or what is not.
  static std::string SelectionText(ShapeKind shape, OperationKind operation);

 private:
  struct Stamp {
    ShapeKind shape = skNone;
    OperationKind operation = okNone;
    raster::Point at;  // the stamp's centre on the working area
  };

  std::vector<Stamp> stamps_;
};

}  // namespace figuron
