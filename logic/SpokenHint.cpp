/*
 * Puts a target picture into words, as steps to build it or as a description. HintStamps turns the
 * target's stamp table into relative moves and appends the NOT squares from TrimCorners;
 * SpokenHintText words that list. TargetDescription reads the table directly, so it mentions
 * neither the trimming nor a place on the working area. Both join their phrases with Joined and
 * put them into one sentence pattern.
 */
#include "logic/SpokenHint.h"

#include <algorithm>
#include <climits>

#include "logic/Colors.h"
#include "logic/Composition.h"
#include "logic/Names.h"
#include "logic/SpokenFormat.h"
#include "logic/SpokenPlace.h"
#include "logic/Targets.h"
#include "logic/WorkArea.h"
#include "raster/Bitmap.h"

namespace figuron {

namespace {

// Room around the target's box for whatever its stamps reach beyond it.
constexpr int kMargin = 2 * kStampSize;

// Starts inverted, so it is empty until the first Add. That call must set all four sides, which is
// why each side has its own min or max rather than an else branch.
struct Bounds {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;  // inclusive
  bool Empty() const { return left > right; }
  void Add(int x, int y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
};

// The corners (in the target's coordinates) of NOT squares that clear what the table's stamps
// leave outside the target's box: beyond the top and bottom edges in rows of boxes along the
// edge, beyond the left and right ones in columns.
std::vector<raster::Point> TrimCorners(const TargetPicture& target) {
  // The target is stamped with a margin around it so that pixels beyond its box survive to be
  // measured. Bitmap position (x, y) is (x - kMargin, y - kMargin) in the target's coordinates.
  raster::Bitmap unclipped(target.width + 2 * kMargin, target.height + 2 * kMargin, kBlack);
  StampTarget(unclipped, target, kMargin, kMargin, kWhite);
  Bounds above, below, left, right;
  for (int y = 0; y < unclipped.Height(); ++y) {
    const raster::Pixel* row = unclipped.Row(y);
    for (int x = 0; x < unclipped.Width(); ++x) {
      if ((row[x] & raster::kRgbMask) == 0) continue;
      const int tx = x - kMargin;
      const int ty = y - kMargin;
      // Rows are tested first, so a pixel beyond a corner counts as above or below. The left and
      // right bounds therefore hold only rows within the target's height.
      if (ty < 0) {
        above.Add(tx, ty);
      } else if (ty >= target.height) {
        below.Add(tx, ty);
      } else if (tx < 0) {
        left.Add(tx, ty);
      } else if (tx >= target.width) {
        right.Add(tx, ty);
      }
    }
  }
  std::vector<raster::Point> corners;
  // The boxes start flush with the target's edge and step away from it, so none reaches into the
  // target. Going up, a row is added while its lower end is still below b.top: with a stamp size
  // of 50 and b.top = -60, the tops are -50 and -100, and -150 stops the loop.
  const auto rows = [&](const Bounds& b, int first_top, int step) {
    if (b.Empty()) return;
    for (int top = first_top; step > 0 ? top <= b.bottom : top + kStampSize > b.top; top += step)
      for (int x = b.left; x <= b.right; x += kStampSize) corners.push_back({x, top});
  };
  // The same walk sideways. Boxes may run past b.bottom, but they stay beside the target's box and
  // so cannot cut into it.
  const auto columns = [&](const Bounds& b, int first_left, int step) {
    if (b.Empty()) return;
    for (int x = first_left; step > 0 ? x <= b.right : x + kStampSize > b.left; x += step)
      for (int top = b.top; top <= b.bottom; top += kStampSize) corners.push_back({x, top});
  };
  rows(above, -kStampSize, -kStampSize);
  rows(below, target.height, kStampSize);
  columns(left, -kStampSize, -kStampSize);
  columns(right, target.width, kStampSize);
  return corners;
}

std::string Name(ShapeKind shape) { return Translate(ShapeName(shape)); }
std::string Name(OperationKind operation) { return Translate(OperationName(operation)); }

std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) {
    if (!text.empty()) text += Translate(spoken::kHintStampSeparator);
    text += item;
  }
  return text;
}

}  // namespace

// Gives the stamps in the order they must be made. The first is placed by its centre against the
// working area's centre, the later ones by their offset from the first. A target without stamps
// gives an empty list, which also keeps stamps[0] from being read.
std::vector<SpokenStamp> HintStamps(const TargetPicture& target) {
  std::vector<SpokenStamp> stamps;
  const int count = target.StampCount();
  if (count == 0) return stamps;
  const raster::Point at =
      TargetOffset(kWorkAreaWidth, kWorkAreaHeight, target.width, target.height);
  const TargetStamp& first = target.stamps[0];
  // The first stamp's centre on the working area, with the target where the overlay shows it.
  stamps.push_back({first.operation, first.shape,
                    at.x + first.left + kStampSize / 2 - kWorkAreaCentre.x,
                    at.y + first.top + kStampSize / 2 - kWorkAreaCentre.y, false});
  for (int i = 1; i < count; ++i) {
    const TargetStamp& stamp = target.stamps[i];
    // All stamps have the same size, so the difference of the corners is also that of the centres:
    // lefts of 10 and 35 give a move of 25 to the right.
    stamps.push_back(
        {stamp.operation, stamp.shape, stamp.left - first.left, stamp.top - first.top, false});
  }
  // The trimming squares come last because a stamp made after them could leave pixels outside the
  // box again.
  for (const raster::Point corner : TrimCorners(target))
    stamps.push_back({okNot, skSquare, corner.x - first.left, corner.y - first.top, true});
  return stamps;
}

std::string SpokenHintText(int task, int variant) {
  const std::vector<SpokenStamp> stamps = HintStamps(TargetFor(task, variant));
  std::vector<std::string> items;
  for (std::size_t i = 0; i < stamps.size(); ++i) {
    const SpokenStamp& s = stamps[i];
    // The first stamp is worded without its operation, as there is no earlier stamp to combine it
    // with, and its move is measured from the centre rather than from the first stamp.
    if (i == 0) {
      items.push_back(FormatSpoken(spoken::kHintFirstStamp,
                                   {Name(s.shape), MovePhrase(s.dx, s.dy, Origin::kCentre)}));
    } else {
      items.push_back(FormatSpoken(
          s.trim ? spoken::kHintTrimStamp : spoken::kHintNextStamp,
          {Name(s.operation), Name(s.shape), MovePhrase(s.dx, s.dy, Origin::kFirstStamp)}));
    }
  }
  return FormatSpoken(spoken::kHintSentence, {Joined(items)});
}

// Here the first stamp is named by shape alone, and the others are placed relative to it, in the
// table's order.
std::string TargetDescription(int task, int variant) {
  const TargetPicture& target = TargetFor(task, variant);
  std::vector<std::string> items;
  for (int i = 0; i < target.StampCount(); ++i) {
    const TargetStamp& s = target.stamps[i];
    if (i == 0) {
      items.push_back(FormatSpoken(spoken::kTargetFirstStamp, {Name(s.shape)}));
      continue;
    }
    const TargetStamp& first = target.stamps[0];
    items.push_back(
        FormatSpoken(spoken::kTargetNextStamp,
                     {Name(s.operation), Name(s.shape),
                      OffsetPhrase(s.left - first.left, s.top - first.top, Origin::kFirstStamp)}));
  }
  return FormatSpoken(spoken::kTargetDescription, {Joined(items)});
}

}  // namespace figuron
