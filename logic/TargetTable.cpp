/*
 * Maps a task and variant to their table entry and resource name, with TargetIndex as the one
 * range check that the other two functions rely on.
 */
#include "logic/TargetTable.h"

#include <stdexcept>

namespace figuron {

std::size_t TargetIndex(int task, int variant) {
  if (!IsTargetIndex(task, variant)) {
    throw std::out_of_range("no target picture for task " + std::to_string(task) + ", variant " +
                            std::to_string(variant));
  }
  // Both numbers start at 1: task 2, variant 3 gives 1 * 5 + 2 = 7.
  return static_cast<std::size_t>((task - 1) * kVariantCount + (variant - 1));
}

const TargetPicture& TargetFor(int task, int variant) {
  return TargetTable[TargetIndex(task, variant)];
}

std::string TargetResourceName(int task, int variant) {
  const TargetPicture& target = TargetFor(task, variant);
  return "TEST" + std::to_string(target.task) + std::to_string(target.variant);
}

}  // namespace figuron
