/*
 * Keeps a 256-byte pool and five byte registers, and draws random bytes from them. MixByte does
 * all the stirring: seeding, event samples and output go through it and differ only in the byte
 * they feed in. SeedPool resets the pool before mixing in the system's readings, and RandomBytes
 * then takes one output byte per step. The free functions at the end work on a single shared pool.
 */
#include "random/RNDGen.h"

#include <cmath>
#include <stdexcept>

namespace rndgen {

std::uint32_t DayFractionSeed(double fraction) {
  // Every comparison with NaN is false, so the negated test turns NaN into 0. As an example of the
  // rounding, 0.5 gives 1073741823.5, which goes to the even 1073741824.
  if (!(fraction >= 0.0)) fraction = 0.0;  // also catches NaN
  if (fraction > 1.0) fraction = 1.0;
  // nearbyint rounds halves to even, as the original rounding did.
  return static_cast<std::uint32_t>(std::nearbyint(fraction * 2147483647.0));
}

void TEntropyPool::MixByte(std::uint8_t x) {
  auto& s = state_.S;
  std::uint8_t& i = state_.i;
  std::uint8_t& j = state_.j;
  std::uint8_t& k = state_.k;
  const std::uint8_t a = state_.a;
  const std::uint8_t c = state_.c;

  // j takes the pool byte at the old i, so it must be updated before i advances. From a freshly
  // reset pool with x = 255, j becomes 3 + 254 = 1 modulo 256, i becomes 2, k becomes 16, and the
  // output is 255 ^ 19 ^ 234 = 6.
  j = static_cast<std::uint8_t>(j + s[i]);
  i = static_cast<std::uint8_t>(i + 1);
  const std::uint8_t t = s[c];
  // The four stores run in this order; when indices coincide a later store sees an earlier one.
  s[c] = s[j];
  // Together with t, the stores only move values around, even when indices coincide, so a pool
  // that holds each byte value once keeps doing so.
  s[j] = s[a];
  s[a] = s[i];
  s[i] = t;
  k = static_cast<std::uint8_t>(k + s[t]);
  const std::uint8_t first = s[static_cast<std::uint8_t>(s[j] + s[i])];
  const std::uint8_t second = s[s[static_cast<std::uint8_t>(s[a] + s[c] + s[k])]];
  state_.c = static_cast<std::uint8_t>(x ^ first ^ second);
  state_.a = x;
}

void TEntropyPool::MixDWord(std::uint32_t v) {
  MixByte(static_cast<std::uint8_t>(v & 255));
  MixByte(static_cast<std::uint8_t>((v >> 8) & 255));
  MixByte(static_cast<std::uint8_t>((v >> 16) & 255));
  MixByte(static_cast<std::uint8_t>(v >> 24));
}

void TEntropyPool::ResetPool() {
  state_.i = 1;
  state_.j = 3;
  state_.k = 5;
  state_.a = 7;
  state_.c = 11;
  for (int n = 0; n < 256; ++n) state_.S[n] = static_cast<std::uint8_t>(255 - n);
  for (int x = 255; x >= 0; --x) MixByte(static_cast<std::uint8_t>(x));
}

void TEntropyPool::SeedPool(ISeedSource& source) {
  // The previous counter readings survive this reset, so the first timer sample below is measured
  // from whatever reading came before.
  ResetPool();
  const TMemoryStatus memory = source.MemoryStatus();
  MixDWord(memory.AvailPhys);
  MixDWord(memory.AvailPageFile);
  MixDWord(memory.AvailVirtual);
  MixDWord(static_cast<std::uint32_t>(source.Date()));
  MixDWord(DayFractionSeed(source.TimeOfDay()));
  // The seed's timer samples are stirred in even while the pool is busy (it is, during start-up).
  for (int n = 0; n < 256; ++n) {
    source.YieldTimeSlice();
    // Advance also records the reading, so the first later timer event is measured from the last
    // sample here.
    MixByte(Advance(EntropySource::Timer, source.ReadCounter()));
  }
  MixDWord(DayFractionSeed(source.TimeOfDay()));
}

void TEntropyPool::RandomBytes(void* buffer, std::size_t count) {
  // A zero count returns before the null check and the guard, so it accepts a null buffer and
  // leaves the busy flag as it was.
  if (count == 0) return;
  if (buffer == nullptr) throw std::invalid_argument("RandomBytes: null buffer");
  // Clears the busy flag however the loop is left.
  struct BusyGuard {
    bool& busy;
    explicit BusyGuard(bool& b) : busy(b) { busy = true; }
    ~BusyGuard() { busy = false; }
  } guard(busy_);
  auto* bytes = static_cast<std::uint8_t*>(buffer);
  for (std::size_t n = 0; n < count; ++n) {
    MixByte(0);
    bytes[n] = state_.c;
  }
}

std::int32_t TEntropyPool::RandomBelow(std::int32_t n) {
  std::uint8_t b[4];
  RandomBytes(b, sizeof b);
  std::uint32_t v = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                    (static_cast<std::uint32_t>(b[2]) << 16) |
                    (static_cast<std::uint32_t>(b[3]) << 24);
  // Dropping the top bit keeps the signed result from going negative. Bytes 01 02 00 80 (hex) give
  // 0x80000201, then 513, and with n = 10 the result is 3.
  v &= 0x7FFFFFFFu;
  if (n > 0) v %= static_cast<std::uint32_t>(n);
  return static_cast<std::int32_t>(v);
}

TEntropyPool& UnitPool() {
  // Built on first use, when the constructor has reset it but not seeded it; until SeedPool or
  // some stirring, its output is the same in every run.
  static TEntropyPool pool;
  return pool;
}

std::int32_t RandomBelow(std::int32_t n) { return UnitPool().RandomBelow(n); }
void RandomBytes(void* buffer, std::size_t count) { UnitPool().RandomBytes(buffer, count); }
void MixByte(std::uint8_t x) { UnitPool().MixByte(x); }
void MixDWord(std::uint32_t v) { UnitPool().MixDWord(v); }
void SeedPool(ISeedSource& source) { UnitPool().SeedPool(source); }
void TimingSample(EntropySource source, std::uint64_t now) { UnitPool().TimingSample(source, now); }
bool PoolBusy() { return UnitPool().PoolBusy(); }
void SetPoolBusy(bool busy) { UnitPool().SetPoolBusy(busy); }

}  // namespace rndgen
