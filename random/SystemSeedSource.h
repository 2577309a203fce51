#pragma once

// The seed's readings from this machine: memory status, local date and time of day, counter.

#include <cstdint>

#include "random/HighResolutionCounter.h"
#include "random/RNDGen.h"

namespace rndgen {

// The seed's inputs read from this machine. None of them fails: what cannot be read counts as 0.
class TSystemSeedSource final : public ISeedSource {
 public:
  TMemoryStatus MemoryStatus() override;
  std::int32_t Date() override;
  double TimeOfDay() override;
  void YieldTimeSlice() override;
  std::uint64_t ReadCounter() override { return ReadHighResolutionCounter(); }
};

}  // namespace rndgen
