#pragma once

#include <string_view>

// Everything the trainer says to a screen reader beyond the names of its controls, in one place:
// whole sentences and phrases with numbered placeholders (%1, %2, ...) that FormatSpoken fills.
// A text that holds a count has its three Russian forms (1 точку, 2 точки, 5 точек), which
// CountedSpoken chooses by the count. The words in placeholders are the shapes', operations' and
// directions' names, or phrases of this table.
namespace figuron::spoken {

// A text in the three forms a Russian count asks for: "one" for 1, 21, 31, ... (not 11), "few"
// for 2-4, 22-24, ... (not 12-14), "many" for the rest (0, 5-20, 25-30, ...).
struct CountedText {
  std::string_view one, few, many;
};

// clang-format off

// --- Where the stamp box is ------------------------------------------------------------------

// The directions of an offset, as comparatives: "на 30 правее".
inline constexpr std::string_view kRight = "правее";
inline constexpr std::string_view kLeft  = "левее";
inline constexpr std::string_view kAbove = "выше";
inline constexpr std::string_view kBelow = "ниже";

// What an offset is counted from.
inline constexpr std::string_view kFromCentre    = "центра поля";
inline constexpr std::string_view kFromLastStamp = "последнего штампа";
inline constexpr std::string_view kFromFirstStamp = "первого штампа";

// An offset along one axis and along both, without a noun after the number: %1 pixels, %2 the
// direction, %3 what it is counted from; with both axes %1 %2 across, %3 %4 down, %5 the origin.
inline constexpr std::string_view kOffsetOneAxis  = "на %1 %2 %3";
inline constexpr std::string_view kOffsetTwoAxes  = "на %1 %2 и %3 %4 %5";
// No offset at all, from each origin.
inline constexpr std::string_view kAtCentre    = "в центре поля";
inline constexpr std::string_view kAtLastStamp = "на месте последнего штампа";
inline constexpr std::string_view kAtFirstStamp = "на месте первого штампа";

// Where the box is: %1 from the last stamp (or the centre before the first stamp); with two
// origins %2 is the offset from the first stamp.
inline constexpr std::string_view kBoxAt      = "Рамка %1.";
inline constexpr std::string_view kBoxAtTwice = "Рамка %1, %2.";
inline constexpr std::string_view kBoxAtEdge  = "Рамка у края поля.";

// --- Stamps -------------------------------------------------------------------------------------

// %1 the shape, %2 the operation.
inline constexpr std::string_view kStamped          = "%1, %2: поставлен.";
inline constexpr std::string_view kStampedUnchanged = "%1, %2: поставлен, рисунок не изменился.";
inline constexpr std::string_view kNoStampNoShape     = "Штамп не поставлен: не выбрана фигура.";
inline constexpr std::string_view kNoStampNoOperation = "Штамп не поставлен: не выбрана операция.";
inline constexpr std::string_view kNoStampNoSelection =
    "Штамп не поставлен: не выбраны фигура и операция.";
inline constexpr std::string_view kSelectionReleased = "Выбор снят.";
inline constexpr std::string_view kPictureEmpty      = "Рисунок пуст.";
inline constexpr std::string_view kPictureCleared    = "Рисунок очищен.";

// The stamps of the picture read back: their number, then each with its place (%1 its number,
// %2 the shape, %3 the operation, %4 where: the first from the centre, the others from the first).
inline constexpr std::string_view kNoStampsYet = "Штампов ещё нет.";
inline constexpr std::string_view kStampCount  = "Штампов: %1.";
inline constexpr std::string_view kStampEntry  = "%1) %2, %3, %4.";

// --- What is selected -------------------------------------------------------------------------

inline constexpr std::string_view kSelectedBoth      = "Фигура: %1, операция: %2.";
inline constexpr std::string_view kSelectedShape     = "Фигура: %1, операция не выбрана.";
inline constexpr std::string_view kSelectedOperation = "Фигура не выбрана, операция: %1.";
inline constexpr std::string_view kSelectedNothing   = "Фигура и операция не выбраны.";
// The place of a selection button in its group and its key: %1 its place, %2 the group's size,
// %3 the key.
inline constexpr std::string_view kShapeButtonPlace     = "фигура %1 из %2, клавиша %3";
inline constexpr std::string_view kOperationButtonPlace = "операция %1 из %2, клавиша %3";

// --- The hint with positions, and the target ----------------------------------------------------

// A distance in pixels along one axis: %1 the count, %2 the direction.
inline constexpr CountedText kPixels{"на %1 точку %2", "на %1 точки %2", "на %1 точек %2"};
// The arrow presses that cover it: big steps are arrows with Shift (10 pixels), small ones
// arrows alone (1 pixel).
inline constexpr CountedText kBigSteps{"%1 большой шаг", "%1 больших шага", "%1 больших шагов"};
inline constexpr CountedText kSmallSteps{"%1 малый шаг", "%1 малых шага", "%1 малых шагов"};
inline constexpr CountedText kSmallStepsAfterBig{"%1 малый", "%1 малых", "%1 малых"};
inline constexpr std::string_view kBigAndSmallSteps = "%1 и %2";
// Steps with their direction, for a move along both axes.
inline constexpr std::string_view kStepsRight = "вправо %1";
inline constexpr std::string_view kStepsLeft  = "влево %1";
inline constexpr std::string_view kStepsUp    = "вверх %1";
inline constexpr std::string_view kStepsDown  = "вниз %1";
// A move: %1 (and %2) the distances, then what it is counted from, then the steps.
inline constexpr std::string_view kMoveOneAxis  = "%1 %2: %3";
inline constexpr std::string_view kMoveTwoAxes  = "%1 и %2 %3: %4, %5";
// No move: the first stamp in the centre, a later one on the first one's point.
inline constexpr std::string_view kMoveNoneCentre = "в центре поля";
inline constexpr std::string_view kMoveNoneFirst  = "на месте первого штампа";

// The hint's stamps: the first (%1 the shape, %2 where), each further one (%1 the operation, %2
// the shape, %3 where), and a stamp that trims what the target's own edge cut off; the whole
// list (%1), how the steps are made and how the box gets back to the first stamp.
inline constexpr std::string_view kHintFirstStamp = "%1 %2";
inline constexpr std::string_view kHintNextStamp  = "затем %1 %2 %3";
inline constexpr std::string_view kHintTrimStamp  =
    "затем %1 %2 %3, чтобы срезать то, что выходит за край образца";
inline constexpr std::string_view kHintStampSeparator = "; ";
inline constexpr std::string_view kHintSentence =
    "%1. Большой шаг — стрелка с Shift, малый — стрелка без Shift; Ctrl+Home возвращает рамку "
    "на первый штамп.";

// The target thumbnail's description: %1 its stamps, each as in the hint without steps.
inline constexpr std::string_view kTargetDescription = "Образец: %1.";
inline constexpr std::string_view kTargetFirstStamp  = "%1";
inline constexpr std::string_view kTargetNextStamp   = "затем %1 %2 %3";

// --- The series ---------------------------------------------------------------------------------

// %1 the task, %2 the number of tasks.
inline constexpr std::string_view kTaskStarts = "Задание %1 из %2: построй рисунок по образцу.";
// The lamps as the session passes 15 and 20 minutes.
inline constexpr std::string_view kYellowLampLit = "Прошло 15 минут, горит жёлтая лампа.";
inline constexpr std::string_view kRedLampLit    = "Прошло 20 минут, горит красная лампа.";
// The clocks and the lamps: %1 the exercise clock, %2 the session time, %3 the lit lamp.
inline constexpr std::string_view kClocksWithLamp =
    "Время упражнения %1. Общее время %2, горит %3 лампа.";
inline constexpr std::string_view kClocksNoLamp =
    "Время упражнения %1. Общее время %2, лампы не горят.";
inline constexpr std::string_view kGreenLamp  = "зелёная";
inline constexpr std::string_view kYellowLamp = "жёлтая";
inline constexpr std::string_view kRedLamp    = "красная";

// clang-format on

}  // namespace figuron::spoken
