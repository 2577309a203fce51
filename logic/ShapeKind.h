#pragma once

#include <array>

namespace figuron {

// Shape kinds, in the order of the shape buttons SpeedButton4..SpeedButton8. skNone: no shape
// button is down.
enum ShapeKind : int {
  skNone = 0,
  skSquare = 1,
  skCircle = 2,
  skTriangle = 3,
  skCross = 4,
  skStar = 5
};

// The five shapes in the order of their buttons.
inline constexpr std::array<ShapeKind, 5> kShapeKinds{skSquare, skCircle, skTriangle, skCross,
                                                      skStar};

// True for the five shapes; false for skNone and for any other number a kind may hold.
constexpr bool IsShape(ShapeKind kind) { return kind >= skSquare && kind <= skStar; }

}  // namespace figuron
