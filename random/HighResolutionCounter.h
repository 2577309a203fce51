#pragma once

// The high-resolution counter whose advance between events is stirred into the pool.

#include <chrono>
#include <cstdint>

namespace rndgen {

// A monotonic clock in nanoseconds. Allocation-free: the event callbacks read it on every event.
inline std::uint64_t ReadHighResolutionCounter() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
}

}  // namespace rndgen
