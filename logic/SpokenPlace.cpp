/*
 * Turns a pixel offset into a phrase for a screen reader. The sign of dx or dy picks the direction
 * word, and the number itself is said as a magnitude. OffsetPhrase gives bare numbers, while
 * MovePhrase counts the pixels and adds the arrow presses, which StepsFor splits into big and
 * small. Both settle the zero cases first, so the helpers receive only distances that are not
 * zero.
 */
#include "logic/SpokenPlace.h"

#include <cstdlib>
#include <string_view>

#include "logic/SpokenFormat.h"

namespace figuron {

namespace {

// How an origin is named: what an offset is counted from, and being on it.
struct OriginWords {
  TText from, at;
};

OriginWords WordsOf(Origin origin) {
  switch (origin) {
    case Origin::kCentre:
      return {spoken::kFromCentre, spoken::kAtCentre};
    case Origin::kLastStamp:
      return {spoken::kFromLastStamp, spoken::kAtLastStamp};
    case Origin::kFirstStamp:
      break;
  }
  return {spoken::kFromFirstStamp, spoken::kAtFirstStamp};
}

std::string From(Origin origin) { return Translate(WordsOf(origin).from); }

// Zero would read as left here and as above in Down, so callers ask only about an axis with an
// offset.
std::string Across(int dx) { return Translate(dx > 0 ? spoken::kRight : spoken::kLeft); }
std::string Down(int dy) { return Translate(dy > 0 ? spoken::kBelow : spoken::kAbove); }

// "7 больших шагов и 6 малых", "1 большой шаг", "6 малых шагов".
std::string StepsText(int pixels) {
  const ArrowSteps steps = StepsFor(pixels);
  if (steps.small == 0) return CountedSpoken(spoken::kBigSteps, steps.big);
  if (steps.big == 0) return CountedSpoken(spoken::kSmallSteps, steps.small);
  // 76 pixels give 7 big and 6 small steps; the small count has its own text, which drops the noun
  // already said with the big one.
  return FormatSpoken(spoken::kBigAndSmallSteps,
                      {CountedSpoken(spoken::kBigSteps, steps.big),
                       CountedSpoken(spoken::kSmallStepsAfterBig, steps.small)});
}

std::string Distance(int pixels, std::string_view direction) {
  return CountedSpoken(spoken::kPixels, std::abs(pixels), {direction});
}

}  // namespace

ArrowSteps StepsFor(int pixels) {
  // Without the magnitude, -76 would split into -7 and -6 instead of 7 and 6.
  const int n = std::abs(pixels);
  return {n / kBigStep, n % kBigStep};
}

std::string OffsetPhrase(int dx, int dy, Origin origin) {
  const std::string x = std::to_string(std::abs(dx));
  const std::string y = std::to_string(std::abs(dy));
  if (dx == 0 && dy == 0) return Translate(WordsOf(origin).at);
  if (dy == 0) return FormatSpoken(spoken::kOffsetOneAxis, {x, Across(dx), From(origin)});
  if (dx == 0) return FormatSpoken(spoken::kOffsetOneAxis, {y, Down(dy), From(origin)});
  return FormatSpoken(spoken::kOffsetTwoAxes, {x, Across(dx), y, Down(dy), From(origin)});
}

std::string MovePhrase(int dx, int dy, Origin origin) {
  if (dx == 0 && dy == 0) return Translate(WordsOf(origin).at);
  if (dy == 0)
    return FormatSpoken(spoken::kMoveOneAxis,
                        {Distance(dx, Across(dx)), From(origin), StepsText(dx)});
  if (dx == 0)
    return FormatSpoken(spoken::kMoveOneAxis,
                        {Distance(dy, Down(dy)), From(origin), StepsText(dy)});
  // Both distances come before the steps, so each step count repeats its direction: dx = 30, dy =
  // -20 gives 3 big steps right, then 2 big steps up.
  return FormatSpoken(
      spoken::kMoveTwoAxes,
      {Distance(dx, Across(dx)), Distance(dy, Down(dy)), From(origin),
       FormatSpoken(dx > 0 ? spoken::kStepsRight : spoken::kStepsLeft, {StepsText(dx)}),
       FormatSpoken(dy > 0 ? spoken::kStepsDown : spoken::kStepsUp, {StepsText(dy)})});
}

}  // namespace figuron
