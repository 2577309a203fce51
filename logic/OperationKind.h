#pragma once

#include <array>

namespace figuron {

// Operation kinds, in the order of the operation buttons SpeedButton1, SpeedButton2, SpeedButton3,
// SpeedButton9. okNone: no operation button is down (or an absent step of a hint row).
enum OperationKind : int { okNone = 0, okOr = 1, okAnd = 2, okNot = 3, okXor = 4 };

// The four operations in the order of their buttons.
inline constexpr std::array<OperationKind, 4> kOperationKinds{okOr, okAnd, okNot, okXor};

// True for the four operations; false for okNone and for any other number a kind may hold.
constexpr bool IsOperation(OperationKind kind) { return kind >= okOr && kind <= okXor; }

}  // namespace figuron
