#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/logic/TargetTable.h"

namespace figuron {

// Names of the primitives, ShapeKind 1..5 at indexes 0..4.
inline constexpr std::array<std::string_view, 5> ShapeNames{"квадрат", "круг", "треугольник",
                                                            "крест", "звезда"};

// Names of the operations, OperationKind 1..4 at indexes 0..3, as on the operation buttons.
inline constexpr std::array<std::string_view, 4> OperationNames{"ИЛИ", "И", "НЕ",
                                                                "ИСКЛЮЧАЮЩЕЕ ИЛИ"};

// A hint row: four steps of (operation, shape), an absent step being (0, 0).
using HintRow = std::array<std::int32_t, 2 * kMaxTargetStamps>;

// The simplest order of operations for each target, row (task - 1) * 5 + variant at index row - 1.
// It is read off the target composition table, so a hint always builds its target.
inline constexpr std::array<HintRow, TargetTable.size()> HintTable = [] {
  std::array<HintRow, TargetTable.size()> rows{};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (int s = 0; s < kMaxTargetStamps; ++s) {
      rows[r][2 * s] = TargetTable[r].stamps[s].operation;
      rows[r][2 * s + 1] = TargetTable[r].stamps[s].shape;
    }
  }
  return rows;
}();

// The name of a shape or operation kind; empty outside 1..5 and 1..4.
std::string_view ShapeName(int kind);
std::string_view OperationName(int kind);

// The hint text of a row: shape 1, then operation and shape of every further step present, all
// joined by two spaces, e.g. "треугольник  ИЛИ  круг". Operation 1 is not shown.
std::string HintText(const HintRow& row);

// The hint text of a task and variant; throws std::out_of_range outside 1..5.
std::string HintText(int task, int variant);

}  // namespace figuron
