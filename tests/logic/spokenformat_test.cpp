// The spoken texts' patterns: placeholders filled in order, Russian counts in their three forms,
// places and arrow steps phrased for every direction, and the announcer's queue that joins the
// messages of one moment into one utterance.
#include "logic/SpokenFormat.h"

#include <gtest/gtest.h>

#include "logic/Announcer.h"
#include "logic/SpokenPlace.h"

namespace figuron {
namespace {

// The digit after the percent sign picks the word by its position in the list, counted from 1, so
// a translated pattern may reorder its words. A doubled percent sign yields a single one.
TEST(FormatSpoken, FillsNumberedPlaceholdersInAnyOrder) {
  EXPECT_EQ(FormatSpoken("%2 и %1", {"a", "b"}), "b и a");
  EXPECT_EQ(FormatSpoken("100%% %1", {"x"}), "100% x");
  EXPECT_EQ(FormatSpoken("%1 %3", {"x"}), "x %3") << "a missing word is heard, not hidden";
  // A percent sign at the very end, with no digit after it, is kept as it stands.
  EXPECT_EQ(FormatSpoken("%", {}), "%");
}

// The last two digits decide before the last one does: 11, 12, 14, 111 and 112 take the many form
// although they end in 1, 2 or 4, while 21, 101 and 122 follow their last digit. A negative count
// goes by its magnitude, so -3 is few like 3.
TEST(RussianCountForm, ChoosesTheFormOfTheLastDigits) {
  const struct {
    long long n;
    CountForm form;
  } table[] = {
      {0, CountForm::kMany},   {1, CountForm::kOne},    {2, CountForm::kFew},
      {4, CountForm::kFew},    {5, CountForm::kMany},   {11, CountForm::kMany},
      {12, CountForm::kMany},  {14, CountForm::kMany},  {21, CountForm::kOne},
      {22, CountForm::kFew},   {25, CountForm::kMany},  {101, CountForm::kOne},
      {111, CountForm::kMany}, {112, CountForm::kMany}, {122, CountForm::kFew},
      {-3, CountForm::kFew},
  };
  for (const auto& row : table) EXPECT_EQ(RussianCountForm(row.n), row.form) << row.n;
  // One call for each form: 1 точку, 3 точки, 11 точек. The direction is passed as an extra word
  // and lands after the counted noun.
  EXPECT_EQ(CountedSpoken(spoken::kPixels, 1, {"левее"}), "на 1 точку левее");
  EXPECT_EQ(CountedSpoken(spoken::kPixels, 3, {"левее"}), "на 3 точки левее");
  EXPECT_EQ(CountedSpoken(spoken::kPixels, 11, {"левее"}), "на 11 точек левее");
}

// An offset and what is said of it.
struct PlaceCase {
  // Positive dx is to the right and positive dy is downwards, as in bitmap coordinates.
  int dx, dy;
  Origin origin;
  const char* said;
};

// An axis with offset 0 is left out of the phrase, and when both are 0 the place itself is named
// instead of a distance.
TEST(SpokenPlace, OffsetsNameTheirDirectionsAndOrigin) {
  const PlaceCase table[] = {
      {0, 0, Origin::kCentre, "в центре поля"},
      {0, 0, Origin::kLastStamp, "на месте последнего штампа"},
      {0, 0, Origin::kFirstStamp, "на месте первого штампа"},
      {30, 20, Origin::kLastStamp, "на 30 правее и 20 ниже последнего штампа"},
      {-5, 0, Origin::kCentre, "на 5 левее центра поля"},
      {0, -12, Origin::kFirstStamp, "на 12 выше первого штампа"},
      {-1, 7, Origin::kCentre, "на 1 левее и 7 ниже центра поля"},
  };
  for (const auto& row : table)
    EXPECT_EQ(OffsetPhrase(row.dx, row.dy, row.origin), row.said) << row.dx << ", " << row.dy;
}

// A big step is 10 pixels and a small one 1, so 76 is 7 big and 6 small; a kind with no steps is
// not spoken. The step runs name their own directions only when both axes move.
TEST(SpokenPlace, MovesCountTheirPixelsAndArrowSteps) {
  const PlaceCase table[] = {
      {0, 0, Origin::kCentre, "в центре поля"},
      {0, 0, Origin::kFirstStamp, "на месте первого штампа"},
      {-76, 0, Origin::kFirstStamp, "на 76 точек левее первого штампа: 7 больших шагов и 6 малых"},
      {20, 0, Origin::kFirstStamp, "на 20 точек правее первого штампа: 2 больших шага"},
      {0, 1, Origin::kCentre, "на 1 точку ниже центра поля: 1 малый шаг"},
      {0, -3, Origin::kCentre, "на 3 точки выше центра поля: 3 малых шага"},
      {0, 111, Origin::kFirstStamp, "на 111 точек ниже первого штампа: 11 больших шагов и 1 малый"},
      {52, -21, Origin::kFirstStamp,
       "на 52 точки правее и на 21 точку выше первого штампа: вправо 5 больших шагов и 2 малых, "
       "вверх 2 больших шага и 1 малый"},
      {-10, 5, Origin::kCentre,
       "на 10 точек левее и на 5 точек ниже центра поля: влево 1 большой шаг, вниз 5 малых "
       "шагов"},
  };
  for (const auto& row : table)
    EXPECT_EQ(MovePhrase(row.dx, row.dy, row.origin), row.said) << row.dx << ", " << row.dy;
  // The sign is dropped here, so the direction has to come from the offset itself.
  EXPECT_EQ(StepsFor(-76), (ArrowSteps{7, 6}));
  EXPECT_EQ(StepsFor(9), (ArrowSteps{0, 9}));
}

TEST(AnnouncementQueue, JoinsTheMessagesOfOneMomentEachOnce) {
  TAnnouncementQueue queue;
  EXPECT_FALSE(queue.Pending());
  EXPECT_EQ(queue.Take(), "");
  queue.Post("Рисунок очищен.");
  // An empty message must leave no trace, not even a second space in the joined text.
  queue.Post("");
  queue.Post("Задание 2 из 5: построй рисунок по образцу.");
  // The repeat is not next to its twin, so a check against just the latest message would let it
  // through. The first posting keeps its place.
  queue.Post("Рисунок очищен.");
  EXPECT_TRUE(queue.Pending());
  EXPECT_EQ(queue.Take(), "Рисунок очищен. Задание 2 из 5: построй рисунок по образцу.");
  EXPECT_FALSE(queue.Pending());
  queue.Post("Рисунок очищен.");
  EXPECT_EQ(queue.Take(), "Рисунок очищен.") << "a message said before may be said again";
}

}  // namespace
}  // namespace figuron
