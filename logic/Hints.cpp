#include "logic/Hints.h"

namespace figuron {

namespace {

constexpr std::string_view kHintSeparator = "  ";

}  // namespace

std::string HintText(const HintRow& row) {
  const auto shape = [&](int step) {
    return Translate(ShapeName(static_cast<ShapeKind>(row[2 * step + 1])));
  };
  std::string text = shape(0);
  // Step 2 is in every row; steps 3 and 4 only when their operation is not 0.
  for (int step = 1; step < kMaxTargetStamps; ++step) {
    const auto operation = static_cast<OperationKind>(row[2 * step]);
    if (step > 1 && operation == okNone) continue;
    text.append(kHintSeparator).append(Translate(OperationName(operation)));
    text.append(kHintSeparator).append(shape(step));
  }
  return text;
}

std::string HintText(int task, int variant) {
  return HintText(HintTable[TargetIndex(task, variant)]);
}

}  // namespace figuron
