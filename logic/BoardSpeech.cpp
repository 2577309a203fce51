/*
 * Turns stamps and box positions into translated sentences, with places given as offsets from a
 * reference point. Stamped records each stamp that was made, and Where, StampsText and the two
 * point getters read that list, so a stamp must pass through Stamped before later texts can count
 * from it. SelectionText uses no stored state.
 */
#include "logic/BoardSpeech.h"

#include "logic/Colors.h"
#include "logic/Names.h"
#include "logic/SpokenFormat.h"
#include "logic/SpokenPlace.h"

namespace figuron {

namespace {

std::string Offset(raster::Point at, raster::Point from, Origin origin) {
  return OffsetPhrase(at.x - from.x, at.y - from.y, origin);
}

}  // namespace

std::string TBoardSpeech::Stamped(ShapeKind shape, OperationKind operation, raster::Point at,
                                  const StampResult& result) {
  // A refused stamp returns before the list is touched, so later offsets still count from the last
  // stamp that was made.
  if (!result.stamped) {
    if (!IsShape(shape) && !IsOperation(operation)) return Translate(spoken::kNoStampNoSelection);
    return Translate(IsShape(shape) ? spoken::kNoStampNoOperation : spoken::kNoStampNoShape);
  }
  stamps_.push_back({shape, operation, at});
  std::string text =
      FormatSpoken(result.changed ? spoken::kStamped : spoken::kStampedUnchanged,
                   {Translate(ShapeName(shape)), Translate(OperationName(operation))});
  text.append(" ").append(Translate(spoken::kSelectionReleased));
  if (result.empty) text.append(" ").append(Translate(spoken::kPictureEmpty));
  return text;
}

std::string TBoardSpeech::Where(raster::Point at) const {
  std::string text;
  if (stamps_.empty()) {
    text = FormatSpoken(spoken::kBoxAt, {Offset(at, kWorkAreaCentre, Origin::kCentre)});
  } else if (stamps_.size() == 1) {
    // With one stamp the first and last points are the same, so a second offset would only repeat
    // the first.
    text = FormatSpoken(spoken::kBoxAt, {Offset(at, LastStampPoint(), Origin::kLastStamp)});
  } else {
    text = FormatSpoken(spoken::kBoxAtTwice, {Offset(at, LastStampPoint(), Origin::kLastStamp),
                                              Offset(at, FirstStampPoint(), Origin::kFirstStamp)});
  }
  // The last column is 500 and the last row 433, so x = 500 or y = 433 already counts as the edge,
  // as does a point beyond the area.
  if (at.x <= 0 || at.y <= 0 || at.x >= kWorkAreaWidth - 1 || at.y >= kWorkAreaHeight - 1)
    text.append(" ").append(Translate(spoken::kBoxAtEdge));
  return text;
}

raster::Point TBoardSpeech::LastStampPoint() const {
  return stamps_.empty() ? kWorkAreaCentre : stamps_.back().at;
}

raster::Point TBoardSpeech::FirstStampPoint() const {
  return stamps_.empty() ? kWorkAreaCentre : stamps_.front().at;
}

std::string TBoardSpeech::StampsText() const {
  if (stamps_.empty()) return Translate(spoken::kNoStampsYet);
  std::string text = FormatSpoken(spoken::kStampCount, {std::to_string(stamps_.size())});
  for (std::size_t i = 0; i < stamps_.size(); ++i) {
    const Stamp& stamp = stamps_[i];
    // Later stamps are measured from the first, not from the one before: stamps at x = 250, 300
    // and 320 give the third a horizontal offset of 70, not 20.
    const std::string place = i == 0 ? Offset(stamp.at, kWorkAreaCentre, Origin::kCentre)
                                     : Offset(stamp.at, stamps_.front().at, Origin::kFirstStamp);
    text.append(" ").append(
        FormatSpoken(spoken::kStampEntry, {std::to_string(i + 1), Translate(ShapeName(stamp.shape)),
                                           Translate(OperationName(stamp.operation)), place}));
  }
  return text;
}

std::string TBoardSpeech::SelectionText(ShapeKind shape, OperationKind operation) {
  // Both kinds are tested together first, since either single test below would also accept a full
  // selection and speak only half of it.
  if (IsShape(shape) && IsOperation(operation))
    return FormatSpoken(spoken::kSelectedBoth,
                        {Translate(ShapeName(shape)), Translate(OperationName(operation))});
  if (IsShape(shape)) return FormatSpoken(spoken::kSelectedShape, {Translate(ShapeName(shape))});
  if (IsOperation(operation))
    return FormatSpoken(spoken::kSelectedOperation, {Translate(OperationName(operation))});
  return Translate(spoken::kSelectedNothing);
}

}  // namespace figuron
