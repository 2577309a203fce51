#pragma once

#include "logic/Translatable.h"

// Everything the trainer says to a screen reader beyond the names of its controls, in one place:
// whole sentences and phrases with numbered placeholders (%1, %2, ...) that FormatSpoken fills,
// each translated in the context "Spoken". A text that holds a count has its three Russian forms
// (1 точку, 2 точки, 5 точек), which CountedSpoken chooses by the count, and a translation its
// language's. The words in placeholders are the shapes', operations' and directions' names, or
// phrases of this table.
namespace figuron::spoken {

using CountedText = TCountedText;

// --- Where the stamp box is ------------------------------------------------------------------

// The directions of an offset, as comparatives: "на 30 правее".
inline constexpr TText kRight = FIGURON_TRANSLATE_NOOP("Spoken", "правее");
inline constexpr TText kLeft = FIGURON_TRANSLATE_NOOP("Spoken", "левее");
inline constexpr TText kAbove = FIGURON_TRANSLATE_NOOP("Spoken", "выше");
inline constexpr TText kBelow = FIGURON_TRANSLATE_NOOP("Spoken", "ниже");

// What an offset is counted from.
inline constexpr TText kFromCentre = FIGURON_TRANSLATE_NOOP("Spoken", "центра поля");
inline constexpr TText kFromLastStamp = FIGURON_TRANSLATE_NOOP("Spoken", "последнего штампа");
inline constexpr TText kFromFirstStamp = FIGURON_TRANSLATE_NOOP("Spoken", "первого штампа");

// An offset along one axis and along both, without a noun after the number: %1 pixels, %2 the
// direction, %3 what it is counted from; with both axes %1 %2 across, %3 %4 down, %5 the origin.
inline constexpr TText kOffsetOneAxis = FIGURON_TRANSLATE_NOOP("Spoken", "на %1 %2 %3");
inline constexpr TText kOffsetTwoAxes = FIGURON_TRANSLATE_NOOP("Spoken", "на %1 %2 и %3 %4 %5");
// No offset at all, from each origin.
inline constexpr TText kAtCentre = FIGURON_TRANSLATE_NOOP("Spoken", "в центре поля");
inline constexpr TText kAtLastStamp =
    FIGURON_TRANSLATE_NOOP("Spoken", "на месте последнего штампа");
inline constexpr TText kAtFirstStamp = FIGURON_TRANSLATE_NOOP("Spoken", "на месте первого штампа");

// Where the box is: %1 from the last stamp (or the centre before the first stamp); with two
// origins %2 is the offset from the first stamp.
inline constexpr TText kBoxAt = FIGURON_TRANSLATE_NOOP("Spoken", "Рамка %1.");
inline constexpr TText kBoxAtTwice = FIGURON_TRANSLATE_NOOP("Spoken", "Рамка %1, %2.");
inline constexpr TText kBoxAtEdge = FIGURON_TRANSLATE_NOOP("Spoken", "Рамка у края поля.");

// --- Stamps -------------------------------------------------------------------------------------

// %1 the shape, %2 the operation.
inline constexpr TText kStamped = FIGURON_TRANSLATE_NOOP("Spoken", "%1, %2: поставлен.");
inline constexpr TText kStampedUnchanged =
    FIGURON_TRANSLATE_NOOP("Spoken", "%1, %2: поставлен, рисунок не изменился.");
inline constexpr TText kNoStampNoShape =
    FIGURON_TRANSLATE_NOOP("Spoken", "Штамп не поставлен: не выбрана фигура.");
inline constexpr TText kNoStampNoOperation =
    FIGURON_TRANSLATE_NOOP("Spoken", "Штамп не поставлен: не выбрана операция.");
inline constexpr TText kNoStampNoSelection =
    FIGURON_TRANSLATE_NOOP("Spoken", "Штамп не поставлен: не выбраны фигура и операция.");
inline constexpr TText kSelectionReleased = FIGURON_TRANSLATE_NOOP("Spoken", "Выбор снят.");
inline constexpr TText kPictureEmpty = FIGURON_TRANSLATE_NOOP("Spoken", "Рисунок пуст.");
inline constexpr TText kPictureCleared = FIGURON_TRANSLATE_NOOP("Spoken", "Рисунок очищен.");

// The stamps of the picture read back: their number, then each with its place (%1 its number,
// %2 the shape, %3 the operation, %4 where: the first from the centre, the others from the first).
inline constexpr TText kNoStampsYet = FIGURON_TRANSLATE_NOOP("Spoken", "Штампов ещё нет.");
inline constexpr TText kStampCount = FIGURON_TRANSLATE_NOOP("Spoken", "Штампов: %1.");
inline constexpr TText kStampEntry = FIGURON_TRANSLATE_NOOP("Spoken", "%1) %2, %3, %4.");

// --- What is selected -------------------------------------------------------------------------

inline constexpr TText kSelectedBoth =
    FIGURON_TRANSLATE_NOOP("Spoken", "Фигура: %1, операция: %2.");
inline constexpr TText kSelectedShape =
    FIGURON_TRANSLATE_NOOP("Spoken", "Фигура: %1, операция не выбрана.");
inline constexpr TText kSelectedOperation =
    FIGURON_TRANSLATE_NOOP("Spoken", "Фигура не выбрана, операция: %1.");
inline constexpr TText kSelectedNothing =
    FIGURON_TRANSLATE_NOOP("Spoken", "Фигура и операция не выбраны.");
// The place of a selection button in its group and its key: %1 its place, %2 the group's size,
// %3 the key.
inline constexpr TText kShapeButtonPlace =
    FIGURON_TRANSLATE_NOOP("Spoken", "фигура %1 из %2, клавиша %3");
inline constexpr TText kOperationButtonPlace =
    FIGURON_TRANSLATE_NOOP("Spoken", "операция %1 из %2, клавиша %3");

// --- The hint with positions, and the target ----------------------------------------------------

// A distance in pixels along one axis: %1 the count, %2 the direction.
inline constexpr CountedText kPixels{FIGURON_TRANSLATE_N_NOOP("Spoken", "на %1 точек %2"),
                                     FIGURON_RUSSIAN_FORMS("на %1 точку %2", "на %1 точки %2")};
// The arrow presses that cover it: big steps are arrows with Shift (10 pixels), small ones
// arrows alone (1 pixel).
inline constexpr CountedText kBigSteps{FIGURON_TRANSLATE_N_NOOP("Spoken", "%1 больших шагов"),
                                       FIGURON_RUSSIAN_FORMS("%1 большой шаг", "%1 больших шага")};
inline constexpr CountedText kSmallSteps{FIGURON_TRANSLATE_N_NOOP("Spoken", "%1 малых шагов"),
                                         FIGURON_RUSSIAN_FORMS("%1 малый шаг", "%1 малых шага")};
inline constexpr CountedText kSmallStepsAfterBig{FIGURON_TRANSLATE_N_NOOP("Spoken", "%1 малых"),
                                                 FIGURON_RUSSIAN_FORMS("%1 малый", "%1 малых")};
inline constexpr TText kBigAndSmallSteps = FIGURON_TRANSLATE_NOOP("Spoken", "%1 и %2");
// Steps with their direction, for a move along both axes.
inline constexpr TText kStepsRight = FIGURON_TRANSLATE_NOOP("Spoken", "вправо %1");
inline constexpr TText kStepsLeft = FIGURON_TRANSLATE_NOOP("Spoken", "влево %1");
inline constexpr TText kStepsUp = FIGURON_TRANSLATE_NOOP("Spoken", "вверх %1");
inline constexpr TText kStepsDown = FIGURON_TRANSLATE_NOOP("Spoken", "вниз %1");
// A move: %1 (and %2) the distances, then what it is counted from, then the steps. No move is
// said as no offset is.
inline constexpr TText kMoveOneAxis = FIGURON_TRANSLATE_NOOP("Spoken", "%1 %2: %3");
inline constexpr TText kMoveTwoAxes = FIGURON_TRANSLATE_NOOP("Spoken", "%1 и %2 %3: %4, %5");

// The hint's stamps: the first (%1 the shape, %2 where), each further one (%1 the operation, %2
// the shape, %3 where), and a stamp that trims what the target's own edge cut off; the whole
// list (%1), how the steps are made and how the box gets back to the first stamp.
inline constexpr TText kHintFirstStamp = FIGURON_TRANSLATE_NOOP("Spoken", "%1 %2");
inline constexpr TText kHintNextStamp = FIGURON_TRANSLATE_NOOP("Spoken", "затем %1 %2 %3");
inline constexpr TText kHintTrimStamp = FIGURON_TRANSLATE_NOOP(
    "Spoken", "затем %1 %2 %3, чтобы срезать то, что выходит за край образца");
inline constexpr TText kHintStampSeparator = FIGURON_TRANSLATE_NOOP("Spoken", "; ");
inline constexpr TText kHintSentence = FIGURON_TRANSLATE_NOOP(
    "Spoken",
    "%1. Большой шаг — стрелка с Shift, малый — стрелка без Shift; Ctrl+Home возвращает рамку "
    "на первый штамп.");

// The target thumbnail's description: %1 its stamps, each as in the hint without steps.
inline constexpr TText kTargetDescription = FIGURON_TRANSLATE_NOOP("Spoken", "Образец: %1.");
inline constexpr TText kTargetFirstStamp = FIGURON_TRANSLATE_NOOP("Spoken", "%1");
inline constexpr TText kTargetNextStamp = FIGURON_TRANSLATE_NOOP("Spoken", "затем %1 %2 %3");

// --- The series ---------------------------------------------------------------------------------

// %1 the task, %2 the number of tasks.
inline constexpr TText kTaskStarts =
    FIGURON_TRANSLATE_NOOP("Spoken", "Задание %1 из %2: построй рисунок по образцу.");
// The lamps as the session passes 15 and 20 minutes.
inline constexpr TText kYellowLampLit =
    FIGURON_TRANSLATE_NOOP("Spoken", "Прошло 15 минут, горит жёлтая лампа.");
inline constexpr TText kRedLampLit =
    FIGURON_TRANSLATE_NOOP("Spoken", "Прошло 20 минут, горит красная лампа.");
// The clocks and the lamps: %1 the exercise clock, %2 the session time, %3 the lit lamp.
inline constexpr TText kClocksWithLamp =
    FIGURON_TRANSLATE_NOOP("Spoken", "Время упражнения %1. Общее время %2, горит %3 лампа.");
inline constexpr TText kClocksNoLamp =
    FIGURON_TRANSLATE_NOOP("Spoken", "Время упражнения %1. Общее время %2, лампы не горят.");
inline constexpr TText kGreenLamp = FIGURON_TRANSLATE_NOOP("Spoken", "зелёная");
inline constexpr TText kYellowLamp = FIGURON_TRANSLATE_NOOP("Spoken", "жёлтая");
inline constexpr TText kRedLamp = FIGURON_TRANSLATE_NOOP("Spoken", "красная");

}  // namespace figuron::spoken
