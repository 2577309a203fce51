// What the working area says: where the box is from the centre, the last and the first stamp;
// what a stamp did or why it was not made; that the picture became empty; the stamps read back.
// The stamps go through the working-area model, so what is said is what the picture got.
#include "logic/BoardSpeech.h"

#include <gtest/gtest.h>

#include "logic/Colors.h"
#include "logic/SeriesSpeech.h"

namespace figuron {
namespace {

// Stamps a working-area model and passes each result to the speech object, then compares the
// Russian sentences word for word. The speech keeps the stamp positions that later sentences are
// measured from, so within a fixture test the order of calls decides the expected text. The tests
// after the fixture call text functions that work from their arguments alone. The area is 501 by
// 434 pixels, so integer division puts the centre at (250, 217).
constexpr raster::Point kCentre{kWorkAreaWidth / 2, kWorkAreaHeight / 2};

class BoardSpeechTest : public ::testing::Test {
 protected:
  // StampAt runs first, as an argument, so the picture is already changed, or the stamp refused,
  // when Stamped words the outcome. Stamped also records the position, so a test that needs only
  // that may ignore the text.
  std::string Stamp(raster::Point at, ShapeKind shape, OperationKind operation) {
    return speech.Stamped(shape, operation, at, area.StampAt(at.x, at.y, shape, operation, false));
  }
  TWorkArea area;
  TBoardSpeech speech;
};

TEST_F(BoardSpeechTest, TheBoxIsPlacedFromTheCentreThenFromTheStamps) {
  EXPECT_EQ(speech.Where(kCentre), "Рамка в центре поля.");
  EXPECT_EQ(speech.Where({kCentre.x + 30, kCentre.y + 20}),
            "Рамка на 30 правее и 20 ниже центра поля.");
  // With no stamp yet, the last stamp point falls back to the centre.
  EXPECT_EQ(speech.LastStampPoint(), kCentre);
  Stamp({200, 100}, skCircle, okOr);
  EXPECT_EQ(speech.Where({200, 100}), "Рамка на месте последнего штампа.");
  EXPECT_EQ(speech.Where({230, 120}), "Рамка на 30 правее и 20 ниже последнего штампа.");
  Stamp({230, 120}, skSquare, okXor);
  // With two stamps the box is placed from both: (240, 90) is +10, -30 from (230, 120) and +40,
  // -10 from (200, 100), with y growing downwards.
  EXPECT_EQ(speech.Where({240, 90}),
            "Рамка на 10 правее и 30 выше последнего штампа, на 40 правее и 10 выше первого "
            "штампа.");
  EXPECT_EQ(speech.LastStampPoint(), (raster::Point{230, 120}));
  EXPECT_EQ(speech.FirstStampPoint(), (raster::Point{200, 100}));
  // A zero difference is left unsaid: y is 120, as at the last stamp, so only the 230 to the left
  // is named. Column 0 adds the edge sentence.
  EXPECT_EQ(speech.Where({0, 120}),
            "Рамка на 230 левее последнего штампа, на 200 левее и 20 ниже первого штампа. "
            "Рамка у края поля.");
  // Only the speech is told. Forgetting its stamps is enough to make the centre the reference
  // again.
  speech.Cleared();
  EXPECT_EQ(speech.Where({kWorkAreaWidth - 1, kCentre.y}),
            "Рамка на 250 правее центра поля. Рамка у края поля.");
}

TEST_F(BoardSpeechTest, EachStampSaysWhatItDidOrWhyNothingWasStamped) {
  EXPECT_EQ(Stamp(kCentre, skNone, okOr), "Штамп не поставлен: не выбрана фигура.");
  EXPECT_EQ(Stamp(kCentre, skStar, okNone), "Штамп не поставлен: не выбрана операция.");
  EXPECT_EQ(Stamp(kCentre, skNone, okNone), "Штамп не поставлен: не выбраны фигура и операция.");
  // The three refusals above left no entry behind.
  EXPECT_EQ(speech.StampsText(), "Штампов ещё нет.");
  // NOT can only remove, so on an empty picture it changes nothing, yet it still counts as a made
  // stamp and heads the list below.
  EXPECT_EQ(Stamp(kCentre, skStar, okNot),
            "звезда, НЕ: поставлен, рисунок не изменился. "
            "Выбор снят. Рисунок пуст.");
  EXPECT_EQ(Stamp(kCentre, skStar, okOr), "звезда, ИЛИ: поставлен. Выбор снят.");
  // Star XOR star at one point leaves nothing.
  EXPECT_EQ(Stamp(kCentre, skStar, okXor),
            "звезда, ИСКЛЮЧАЮЩЕЕ ИЛИ: поставлен. Выбор снят. "
            "Рисунок пуст.");
  EXPECT_EQ(Stamp({kCentre.x - 76, kCentre.y}, skCircle, okOr),
            "круг, ИЛИ: поставлен. Выбор снят.");
  // The first stamp is placed from the centre and the later ones from the first: the circle at x =
  // 174 is 76 left of 250.
  EXPECT_EQ(speech.StampsText(),
            "Штампов: 4. 1) звезда, НЕ, в центре поля. 2) звезда, ИЛИ, на месте первого штампа. "
            "3) звезда, ИСКЛЮЧАЮЩЕЕ ИЛИ, на месте первого штампа. 4) круг, ИЛИ, на 76 левее "
            "первого штампа.");
  speech.Cleared();
  EXPECT_EQ(speech.StampsText(), "Штампов ещё нет.");
}

TEST(SelectionText, SaysWhatIsChosen) {
  EXPECT_EQ(TBoardSpeech::SelectionText(skCircle, okOr), "Фигура: круг, операция: ИЛИ.");
  EXPECT_EQ(TBoardSpeech::SelectionText(skCross, okNone), "Фигура: крест, операция не выбрана.");
  EXPECT_EQ(TBoardSpeech::SelectionText(skNone, okXor),
            "Фигура не выбрана, операция: ИСКЛЮЧАЮЩЕЕ ИЛИ.");
  EXPECT_EQ(TBoardSpeech::SelectionText(skNone, okNone), "Фигура и операция не выбраны.");
}

TEST(SeriesSpeech, TasksLampsAndClocks) {
  EXPECT_EQ(TaskStartsText(1), "Задание 1 из 5: построй рисунок по образцу.");
  // Each row is one second of total time. A lamp is announced only in the step that lights it: 900
  // seconds are exactly 15 minutes, and yellow comes at 901.
  const struct {
    int before, now;
    const char* said;  // nullptr: nothing
  } lamps[] = {
      {0, 1, nullptr},
      {1, 2, nullptr},
      {900, 901, "Прошло 15 минут, горит жёлтая лампа."},
      {901, 902, nullptr},
      {1200, 1201, "Прошло 20 минут, горит красная лампа."},
      {1300, 1301, nullptr},
  };
  for (const auto& row : lamps) {
    const auto said = LampChangeText(LampImagesAt(row.before), LampImagesAt(row.now));
    EXPECT_EQ(said.value_or("-"), row.said ? row.said : "-") << row.now;
  }
  // The exercise time comes first, then the total, which alone decides the lamp: 75 seconds read
  // 01:15, and a total of 0 lights none.
  EXPECT_EQ(ClocksText(75, 0), "Время упражнения 01:15. Общее время 00:00, лампы не горят.");
  EXPECT_EQ(ClocksText(0, 61), "Время упражнения 00:00. Общее время 01:01, горит зелёная лампа.");
  EXPECT_EQ(ClocksText(5, 1000), "Время упражнения 00:05. Общее время 16:40, горит жёлтая лампа.");
  EXPECT_EQ(ClocksText(5, 1201), "Время упражнения 00:05. Общее время 20:01, горит красная лампа.");
  std::array<TaskStatus, kSeriesTasks + 1> statuses{};
  EXPECT_EQ(TasksDone(statuses), 0);
  // A failed task does not count as done, so only the two solved ones do.
  statuses = {tsNotBegun, tsSolved, tsSolved, tsFailed, tsNotBegun, tsNotBegun};
  EXPECT_EQ(TasksDone(statuses), 2);
}

}  // namespace
}  // namespace figuron
