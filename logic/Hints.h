#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "logic/Names.h"
#include "logic/TargetTable.h"

namespace figuron {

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

// The hint text of a row: shape 1, then operation and shape of every further step present, all
// joined by two spaces, e.g. "треугольник  ИЛИ  круг". Operation 1 is not shown. The hint is a
// formula read from left to right, the same in every language: only the names are translated.
std::string HintText(const HintRow& row);

// The hint text of a task and variant; throws std::out_of_range outside 1..5.
std::string HintText(int task, int variant);

}  // namespace figuron
