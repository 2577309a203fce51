// The hint as a screen reader speaks it carries every stamp's place: a pupil who follows nothing
// but the spoken words (the offsets and the arrow steps), from wherever the figure fits on the
// working area, rebuilds each of the 25 targets so that the check passes; where a target's own
// edge cut a stamp (TEST52), the spoken hint adds the stamp that cuts the same away.
#include "logic/SpokenHint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "logic/Colors.h"
#include "logic/Composition.h"
#include "logic/Names.h"
#include "logic/Signature.h"
#include "logic/TargetTable.h"
#include "logic/Targets.h"
#include "logic/WorkArea.h"

namespace figuron {
namespace {

constexpr raster::Point kCentre{kWorkAreaWidth / 2, kWorkAreaHeight / 2};

}  // namespace

void PrintTo(const SpokenStamp& s, std::ostream* out) {
  *out << "{operation " << s.operation << ", shape " << s.shape << ", (" << s.dx << ", " << s.dy
       << ")" << (s.trim ? ", trim}" : "}");
}

namespace {

// A stamp as a listener takes it from the spoken hint.
struct HeardStamp {
  OperationKind operation = okOr;
  ShapeKind shape = skNone;
  int dx = 0, dy = 0;  // from the centre (the first stamp) or from the first stamp (the others)
};

template <class Kind, std::size_t N>
std::optional<Kind> KindNamed(const std::array<TText, N>& names, const std::string& name,
                              int first) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i].source == name) return static_cast<Kind>(first + static_cast<int>(i));
  return std::nullopt;
}

int Signed(int pixels, const std::string& direction) {
  return direction == "левее" || direction == "выше" ? -pixels : pixels;
}
bool Across(const std::string& direction) { return direction == "правее" || direction == "левее"; }

// The pixels a run of spoken arrow steps covers: "7 больших шагов и 6 малых" is 76.
int StepsPixels(const std::string& steps) {
  static const std::regex big(R"((\d+) больш)"), small(R"((\d+) мал)");
  std::smatch m;
  int pixels = 0;
  if (std::regex_search(steps, m, big)) pixels += 10 * std::stoi(m[1]);
  if (std::regex_search(steps, m, small)) pixels += std::stoi(m[1]);
  return pixels;
}

// Takes the hint apart as a listener would; fails the test for anything it cannot follow.
std::vector<HeardStamp> Listen(const std::string& hint) {
  static const std::string kShapes = "квадрат|круг|треугольник|крест|звезда";
  static const std::string kOperations = "ИСКЛЮЧАЮЩЕЕ ИЛИ|ИЛИ|И|НЕ";
  static const std::string kWhere =
      R"((в центре поля|на месте первого штампа|на (\d+) точ(?:ку|ки|ек) (правее|левее|выше|ниже))"
      R"((?: и на (\d+) точ(?:ку|ки|ек) (выше|ниже))? (?:центра поля|первого штампа): (.*)))";
  static const std::regex first("^(" + kShapes + ") " + kWhere + "$");
  static const std::regex next("^затем (" + kOperations + ") (" + kShapes + ") " + kWhere +
                               "(?:, чтобы срезать то, что выходит за край образца)?$");
  const std::string ending =
      ". Большой шаг — стрелка с Shift, малый — стрелка без Shift; Ctrl+Home возвращает рамку на "
      "первый штамп.";
  std::vector<HeardStamp> heard;
  EXPECT_TRUE(hint.ends_with(ending)) << hint;
  const std::string list = hint.substr(0, hint.size() - std::min(hint.size(), ending.size()));
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find("; ", start), list.size());
    const std::string item = list.substr(start, end - start);
    start = end + 2;
    std::smatch m;
    HeardStamp stamp;
    std::size_t where = 2;
    if (heard.empty() && std::regex_match(item, m, first)) {
      stamp.shape = *KindNamed<ShapeKind>(ShapeNames, m[1], skSquare);
    } else if (!heard.empty() && std::regex_match(item, m, next)) {
      stamp.operation = *KindNamed<OperationKind>(OperationNames, m[1], okOr);
      stamp.shape = *KindNamed<ShapeKind>(ShapeNames, m[2], skSquare);
      where = 3;
    } else {
      ADD_FAILURE() << "cannot follow \"" << item << "\" in: " << hint;
      return heard;
    }
    if (m[where + 1].matched) {
      const int first_pixels = std::stoi(m[where + 1]);
      const std::string first_direction = m[where + 2];
      (Across(first_direction) ? stamp.dx : stamp.dy) = Signed(first_pixels, first_direction);
      if (m[where + 3].matched) stamp.dy = Signed(std::stoi(m[where + 3]), m[where + 4]);
      // The steps say the same distances: along both axes a run each, "вправо …, вверх …".
      const std::string steps = m[where + 5];
      const std::size_t comma = steps.find(", ");
      if (m[where + 3].matched) {
        EXPECT_EQ(StepsPixels(steps.substr(0, comma)), std::abs(stamp.dx)) << item;
        EXPECT_EQ(StepsPixels(steps.substr(comma + 2)), std::abs(stamp.dy)) << item;
      } else {
        EXPECT_EQ(StepsPixels(steps), first_pixels) << item;
      }
    }
    heard.push_back(stamp);
  }
  return heard;
}

// Stamps what was heard through the working area, as the pupil's keys do, the first stamp at
// `first`; the area's keyboard point cannot leave the area, so a stamp that would need it
// outside is not made (and the caller has chosen `first` where none is).
raster::Bitmap Follow(const std::vector<HeardStamp>& heard, raster::Point first) {
  TWorkArea area;
  for (std::size_t i = 0; i < heard.size(); ++i) {
    const raster::Point at =
        i == 0 ? first : raster::Point{first.x + heard[i].dx, first.y + heard[i].dy};
    area.StampAt(at.x, at.y, heard[i].shape, heard[i].operation, false);
  }
  return area.Picture();
}

// The first stamp's points from which every stamp can be reached and the target's box lies
// inside the area: the corners of that range, its middle, and the point the hint names.
std::vector<raster::Point> StartingPoints(const TargetPicture& target,
                                          const std::vector<HeardStamp>& heard) {
  const TargetStamp& first = target.stamps[0];
  // The target's box from the first stamp's centre.
  const int box_left = -(first.left + kStampSize / 2);
  const int box_top = -(first.top + kStampSize / 2);
  int low_x = -box_left, high_x = kWorkAreaWidth - 1 - (box_left + target.width - 1);
  int low_y = -box_top, high_y = kWorkAreaHeight - 1 - (box_top + target.height - 1);
  for (std::size_t i = 1; i < heard.size(); ++i) {
    low_x = std::max(low_x, -heard[i].dx);
    high_x = std::min(high_x, kWorkAreaWidth - 1 - heard[i].dx);
    low_y = std::max(low_y, -heard[i].dy);
    high_y = std::min(high_y, kWorkAreaHeight - 1 - heard[i].dy);
  }
  EXPECT_LE(low_x, high_x) << TargetResourceName(target.task, target.variant);
  EXPECT_LE(low_y, high_y) << TargetResourceName(target.task, target.variant);
  return {{low_x, low_y},
          {high_x, low_y},
          {low_x, high_y},
          {high_x, high_y},
          {(low_x + high_x) / 2, (low_y + high_y) / 2},
          {kCentre.x + heard[0].dx, kCentre.y + heard[0].dy}};
}

TEST(SpokenHint, FollowingTheSpokenOffsetsRebuildsEveryTargetFromAnyPointWhereItFits) {
  for (const TargetPicture& target : TargetTable) {
    const std::string name = TargetResourceName(target.task, target.variant);
    SCOPED_TRACE(name);
    const std::string hint = SpokenHintText(target.task, target.variant);
    const std::vector<HeardStamp> heard = Listen(hint);
    ASSERT_GE(heard.size(), static_cast<std::size_t>(target.StampCount())) << hint;
    const ShapeSignature wanted = ComputeShapeSignature(ComposeTarget(target));
    for (const raster::Point first : StartingPoints(target, heard)) {
      EXPECT_TRUE(SignaturesMatch(ComputeShapeSignature(Follow(heard, first)), wanted))
          << name << " built with its first stamp at (" << first.x << ", " << first.y
          << ") fails the check; the hint: " << hint;
    }
  }
}

// The first stamp's place is counted from the centre, where the target is shown: following the
// hint from there covers the target's overlay pixel for pixel.
TEST(SpokenHint, FromTheCentreThePictureLandsOnTheTarget) {
  for (const TargetPicture& target : TargetTable) {
    const std::string name = TargetResourceName(target.task, target.variant);
    const std::vector<HeardStamp> heard = Listen(SpokenHintText(target.task, target.variant));
    ASSERT_FALSE(heard.empty()) << name;
    const raster::Bitmap picture =
        Follow(heard, {kCentre.x + heard[0].dx, kCentre.y + heard[0].dy});
    raster::Bitmap expected(kWorkAreaWidth, kWorkAreaHeight, kBlack);
    const raster::Point at =
        TargetOffset(kWorkAreaWidth, kWorkAreaHeight, target.width, target.height);
    raster::Canvas(expected).DrawWithOp(at.x, at.y, ComposeTarget(target, kShapeBlue),
                                        raster::RasterOp::SrcCopy);
    EXPECT_EQ(picture.CountNot(kBlack), expected.CountNot(kBlack)) << name;
    int differing = 0;
    for (int y = 0; y < kWorkAreaHeight; ++y)
      for (int x = 0; x < kWorkAreaWidth; ++x)
        differing += (picture.Row(y)[x] != expected.Row(y)[x]) ? 1 : 0;
    EXPECT_EQ(differing, 0) << name;
  }
}

// Where the target's bitmap cut a stamp at its edge, the table's stamps alone leave on the larger
// working area what the edge cut off, and the check fails; only TEST52 is so, and the hint's
// extra stamp lies wholly outside the target.
TEST(SpokenHint, AStampCutByTheTargetsEdgeIsTrimmedByAnExtraStamp) {
  for (const TargetPicture& target : TargetTable) {
    const std::string name = TargetResourceName(target.task, target.variant);
    const std::vector<SpokenStamp> stamps = HintStamps(target);
    std::vector<HeardStamp> table_only;
    for (const SpokenStamp& s : stamps)
      if (!s.trim) table_only.push_back({s.operation, s.shape, s.dx, s.dy});
    ASSERT_EQ(table_only.size(), static_cast<std::size_t>(target.StampCount())) << name;
    const bool passes_alone = SignaturesMatch(
        ComputeShapeSignature(
            Follow(table_only, {kCentre.x + table_only[0].dx, kCentre.y + table_only[0].dy})),
        ComputeShapeSignature(ComposeTarget(target)));
    const bool trimmed = table_only.size() < stamps.size();
    EXPECT_EQ(trimmed, name == "TEST52") << name;
    EXPECT_EQ(passes_alone, !trimmed) << name;
  }
  const std::vector<SpokenStamp> stamps = HintStamps(TargetFor(5, 2));
  ASSERT_EQ(stamps.size(), 5u);
  // The square (2, 6) runs 22 rows past the bitmap's bottom at 184, from column 106 on: a NOT
  // square just below that.
  EXPECT_EQ(stamps[4], (SpokenStamp{okNot, skSquare, 104, 178, true}));
}

TEST(SpokenHint, ReadsAsTheDialogShowsItWithThePlacesAdded) {
  EXPECT_EQ(SpokenHintText(1, 4),
            "звезда на 39 точек правее и на 1 точку выше центра поля: вправо 3 больших шага и 9 "
            "малых, вверх 1 малый шаг; затем ИСКЛЮЧАЮЩЕЕ ИЛИ звезда на 76 точек левее первого "
            "штампа: 7 больших шагов и 6 малых. Большой шаг — стрелка с Shift, малый — стрелка без "
            "Shift; Ctrl+Home возвращает рамку на первый штамп.");
  EXPECT_NE(SpokenHintText(5, 2).find("затем НЕ квадрат на 104 точки правее и на 178 точек ниже "
                                      "первого штампа: вправо 10 больших шагов и 4 малых, вниз 17 "
                                      "больших шагов и 8 малых, чтобы срезать то, что выходит за "
                                      "край образца."),
            std::string::npos)
      << SpokenHintText(5, 2);
  EXPECT_THROW(SpokenHintText(6, 1), std::out_of_range);
  EXPECT_THROW(SpokenHintText(1, 0), std::out_of_range);
}

TEST(TargetDescription, NamesTheShapesOperationsAndOffsets) {
  EXPECT_EQ(TargetDescription(1, 4),
            "Образец: звезда; затем ИСКЛЮЧАЮЩЕЕ ИЛИ звезда на 76 левее первого штампа.");
  EXPECT_EQ(TargetDescription(2, 3), "Образец: квадрат; затем НЕ крест на 34 ниже первого штампа.");
  EXPECT_EQ(TargetDescription(3, 1),
            "Образец: круг; затем ИСКЛЮЧАЮЩЕЕ ИЛИ круг на 113 левее и 3 ниже первого штампа; "
            "затем ИСКЛЮЧАЮЩЕЕ ИЛИ круг на 54 левее и 100 ниже первого штампа.");
  EXPECT_THROW(TargetDescription(0, 1), std::out_of_range);
}

}  // namespace
}  // namespace figuron
