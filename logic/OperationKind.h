#pragma once

namespace figuron {

// Operation kinds, in the order of the operation buttons SpeedButton1, SpeedButton2, SpeedButton3,
// SpeedButton9. 0 means "none" (an absent step of a hint row).
enum OperationKind : int { okNone = 0, okOr = 1, okAnd = 2, okNot = 3, okXor = 4 };

}  // namespace figuron
