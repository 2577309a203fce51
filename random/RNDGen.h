#pragma once

// The trainer's only source of randomness: a 256-byte pool stirred by a byte-mixing step. The pool
// is seeded once from fixed values and a few system readings, then stirred by the timing of mouse,
// keyboard and timer events. The readings and events come from outside (see ISeedSource and the
// event sources in platform/RNDGenHooks.h), so this part runs and tests without a display.

#include <array>
#include <cstddef>
#include <cstdint>

namespace rndgen {

// The three event sources whose timing is stirred into the pool.
enum class EntropySource { Mouse, Keyboard, Timer };

// The memory status mixed into the seed: three byte counts, each cut to its low 32 bits.
struct TMemoryStatus {
  std::uint32_t AvailPhys = 0;
  std::uint32_t AvailPageFile = 0;
  std::uint32_t AvailVirtual = 0;
};

// What SeedPool reads from the system. Tests give fixed values; the program reads the real ones.
class ISeedSource {
 public:
  virtual ~ISeedSource() = default;
  virtual TMemoryStatus MemoryStatus() = 0;
  // The current local date as whole days since 30 December 1899.
  virtual std::int32_t Date() = 0;
  // The elapsed fraction of the current local day, 0 <= fraction < 1.
  virtual double TimeOfDay() = 0;
  // Gives up the rest of the time slice so the next counter reading lands somewhere else.
  virtual void YieldTimeSlice() = 0;
  // The high-resolution counter.
  virtual std::uint64_t ReadCounter() = 0;
};

// The whole mixing state. All byte arithmetic on it is modulo 256.
struct TPoolState {
  std::array<std::uint8_t, 256> S{};
  std::uint8_t i = 0, j = 0, k = 0;
  std::uint8_t a = 0;  // input byte of the previous mixing step
  std::uint8_t c = 0;  // output byte of the previous mixing step
};

// The day fraction as SeedPool mixes it: fraction * 2147483647 rounded to the nearest integer.
// Fractions outside 0..1 (a broken clock) are clamped so the result stays in 0..2147483647.
std::uint32_t DayFractionSeed(double fraction);

// One pool with its indices, the busy flag and the previous counter reading of each source.
// The program uses the one unit-level instance behind the free functions below; tests make their
// own.
class TEntropyPool {
 public:
  TEntropyPool() { ResetPool(); }

  // One mixing step with input x; its output is left in State().c.
  void MixByte(std::uint8_t x);
  // Four mixing steps with the bytes of v, least significant first.
  void MixDWord(std::uint32_t v);

  // The fixed part of the seed: indices 1, 3, 5, 7, 11, the pool 255 - n, then MixByte of
  // 255 down to 0.
  void ResetPool();
  // The whole seed: the fixed part, then memory status, date, time of day, 256 yielded timer
  // samples (stirred in whether or not the pool is busy) and the time of day once more.
  void SeedPool(ISeedSource& source);

  // Fills `count` bytes in order, each the output of MixByte(0). The pool is busy meanwhile and is
  // left not busy. A null buffer with a non-zero count throws std::invalid_argument.
  void RandomBytes(void* buffer, std::size_t count);
  // A random number in 0..n-1 for n > 0, in 0..2147483647 for n <= 0.
  std::int32_t RandomBelow(std::int32_t n);

  // A timing sample of `source` taken at counter reading `now`: unless the pool is busy, stirs in
  // the low byte of the counter's advance since the source's previous reading. The reading is
  // recorded in any case. Allocation-free: it runs for every input event and timer tick.
  void TimingSample(EntropySource source, std::uint64_t now) {
    const std::uint8_t d = Advance(source, now);
    if (!busy_) MixByte(d);
  }
  // Records `now` as the source's previous reading without stirring.
  void RecordReading(EntropySource source, std::uint64_t now) {
    previous_[static_cast<std::size_t>(source)] = now;
  }
  std::uint64_t PreviousReading(EntropySource source) const {
    return previous_[static_cast<std::size_t>(source)];
  }

  // While the pool is busy, event samples record their reading but do not stir.
  bool PoolBusy() const { return busy_; }
  void SetPoolBusy(bool busy) { busy_ = busy; }

  const TPoolState& State() const { return state_; }
  void SetState(const TPoolState& state) { state_ = state; }

 private:
  // The low byte of now minus the low byte of the previous reading; records now.
  std::uint8_t Advance(EntropySource source, std::uint64_t now) {
    std::uint64_t& previous = previous_[static_cast<std::size_t>(source)];
    const auto d = static_cast<std::uint8_t>(static_cast<std::uint8_t>(now) -
                                             static_cast<std::uint8_t>(previous));
    previous = now;
    return d;
  }

  TPoolState state_;
  bool busy_ = false;
  std::array<std::uint64_t, 3> previous_{};
};

// The unit-level pool that lives for the whole run.
TEntropyPool& UnitPool();

// The unit's functions on the unit-level pool.
std::int32_t RandomBelow(std::int32_t n);
void RandomBytes(void* buffer, std::size_t count);
void MixByte(std::uint8_t x);
void MixDWord(std::uint32_t v);
void SeedPool(ISeedSource& source);
void TimingSample(EntropySource source, std::uint64_t now);
bool PoolBusy();
void SetPoolBusy(bool busy);

}  // namespace rndgen
