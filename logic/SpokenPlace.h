#pragma once

#include <string>

namespace figuron {

// What a spoken offset is counted from: the working area's centre (where the keyboard's box
// starts and the target lies), the last stamp's point, or the first stamp's.
enum class Origin { kCentre, kLastStamp, kFirstStamp };

// The pixels an arrow moves the stamp box: with Shift a big step, without a small one.
inline constexpr int kBigStep = 10;
inline constexpr int kSmallStep = 1;

// The arrow presses that cover a distance: as many big steps as fit, the rest in small ones.
struct ArrowSteps {
  int big = 0;
  int small = 0;
  friend bool operator==(const ArrowSteps&, const ArrowSteps&) = default;
};
ArrowSteps StepsFor(int pixels);  // of the distance's magnitude

// The box's offset as the board says it, no noun after the numbers: "на 30 правее и 20 ниже
// последнего штампа", "на месте первого штампа". x grows to the right, y downwards.
std::string OffsetPhrase(int dx, int dy, Origin origin);

// A move as the spoken hint gives it, with the arrow presses that make it: "на 76 точек левее
// первого штампа: 7 больших шагов и 6 малых"; along both axes the steps carry their direction.
// `origin` is the centre or the first stamp.
std::string MovePhrase(int dx, int dy, Origin origin);

}  // namespace figuron
