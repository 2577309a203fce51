// The pool's mixing step, seed, draws and timing samples, checked against known values.
#include "random/RNDGen.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace rndgen {
namespace {

// Returns the bytes as int, because GoogleTest would print std::uint8_t values as characters when
// a comparison fails.
std::vector<int> DrawBytes(TEntropyPool& pool, std::size_t count) {
  std::vector<std::uint8_t> bytes(count);
  pool.RandomBytes(bytes.data(), bytes.size());
  return {bytes.begin(), bytes.end()};
}

TEST(MixByte, FixedSeedGivesTheReferenceStateAndOutputs) {
  TEntropyPool pool;  // starts from the fixed part of the seed
  const TPoolState& s = pool.State();
  EXPECT_EQ(s.i, 1);
  EXPECT_EQ(s.j, 19);
  EXPECT_EQ(s.k, 2);
  EXPECT_EQ(s.a, 0);
  EXPECT_EQ(s.c, 125);
  const std::vector<int> head(s.S.begin(), s.S.begin() + 8);
  EXPECT_EQ(head, (std::vector<int>{223, 216, 251, 252, 112, 169, 147, 76}));

  std::vector<int> outputs;
  for (int n = 0; n < 8; ++n) {
    // Each step leaves its output byte in c. The eight values collected here are the ones
    // RandomBytes must deliver from a new pool, as a later test checks.
    pool.MixByte(0);
    outputs.push_back(pool.State().c);
  }
  EXPECT_EQ(outputs, (std::vector<int>{193, 224, 223, 108, 231, 6, 163, 47}));
}

TEST(MixByte, ResetPoolRestartsFromTheFixedSeed) {
  TEntropyPool pool;
  pool.MixDWord(0xDEADBEEFu);
  pool.ResetPool();
  // These are the first four outputs of a new pool, so nothing of the mixed-in word is left.
  EXPECT_EQ(DrawBytes(pool, 4), (std::vector<int>{193, 224, 223, 108}));
}

TEST(MixDWord, MixesTheLeastSignificantByteFirst) {
  TEntropyPool pool;
  // The bytes go in as 0x78, 0x56, 0x34, 0x12. The field a holds the byte mixed last, which is how
  // the order shows.
  pool.MixDWord(0x12345678u);
  const TPoolState& s = pool.State();
  EXPECT_EQ(s.a, 0x12) << "the last byte mixed is the most significant";
  EXPECT_EQ(s.c, 106);
  EXPECT_EQ(s.j, 62);
  EXPECT_EQ(s.k, 46);
}

// Step 4 rotates S[c], S[j], S[a], S[i] with four stores in a fixed order; when indices coincide a
// later store reads what an earlier one wrote. Pool S[n] = n and i = 9 before the step, so the step
// uses i = 10 and j = old j + 9.
struct RotationCase {
  const char* name;
  std::uint8_t j, a, c;                      // j as it is before the step
  std::vector<std::pair<int, int>> changed;  // (index, value) that differ from S[n] = n
};

class Rotation : public ::testing::TestWithParam<RotationCase> {};

TEST_P(Rotation, StoresTakeEffectInOrder) {
  const RotationCase& rc = GetParam();
  TPoolState state;
  // With S[n] = n, a moved value tells which index it came from.
  for (int n = 0; n < 256; ++n) state.S[n] = static_cast<std::uint8_t>(n);
  state.i = 9;
  state.j = rc.j;
  state.a = rc.a;
  state.c = rc.c;
  TEntropyPool pool;
  pool.SetState(state);
  pool.MixByte(0);

  std::vector<std::pair<int, int>> changed;
  for (int n = 0; n < 256; ++n) {
    // Walks the indices upwards, so the expected pairs in each case must be sorted by index.
    if (pool.State().S[n] != n) changed.emplace_back(n, pool.State().S[n]);
  }
  EXPECT_EQ(changed, rc.changed) << rc.name;
}

// The old S[c] is kept aside as t, then S[c] := S[j], S[j] := S[a], S[a] := S[i] and S[i] := t.
// For "c equals j" (both 20) the first store writes 20 over itself, then S[20] = 30, S[30] = 10
// and S[10] = 20, so only three entries differ. Changing the order of the stores would change the
// results of the cases with equal indices and with them the whole output stream.
INSTANTIATE_TEST_SUITE_P(
    MixByte, Rotation,
    ::testing::Values(
        // j = 20, a = 30, c = 40, i = 10: S[40] = 20, S[20] = 30, S[30] = 10, S[10] = 40.
        RotationCase{"all distinct", 11, 30, 40, {{10, 40}, {20, 30}, {30, 10}, {40, 20}}},
        RotationCase{"c equals j", 11, 30, 20, {{10, 20}, {20, 30}, {30, 10}}},
        // S[a] is stored after S[c] := S[j], so S[j] := S[a] copies j's own value back.
        RotationCase{"a equals c", 11, 40, 40, {{10, 40}, {40, 10}}},
        // S[a] := S[i] reads the S[j] just written, since j = i.
        RotationCase{"i equals j", 1, 30, 40, {{10, 40}, {40, 10}}},
        RotationCase{"a equals i", 11, 10, 40, {{10, 40}, {20, 10}, {40, 20}}},
        // S[a] := S[i] reads S[c] := S[j]; S[i] := t then restores the old S[c].
        RotationCase{"c equals i", 11, 30, 10, {{20, 30}, {30, 20}}},
        RotationCase{"all four equal", 1, 10, 10, {}}),
    [](const auto& info) {
      std::string name = info.param.name;
      // GoogleTest does not accept spaces in the name of a parameterised case.
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

TEST(RandomBytes, FillsInOrderAndLeavesThePoolNotBusy) {
  TEntropyPool pool;
  // Set beforehand to show that a draw ends by clearing the flag, whatever it was before.
  pool.SetPoolBusy(true);
  EXPECT_EQ(DrawBytes(pool, 8), (std::vector<int>{193, 224, 223, 108, 231, 6, 163, 47}));
  EXPECT_FALSE(pool.PoolBusy());
  EXPECT_EQ(DrawBytes(pool, 4), (std::vector<int>{183, 178, 91, 122}))
      << "a second draw continues the stream";
}

TEST(RandomBytes, RejectsANullBufferWithoutTouchingThePool) {
  TEntropyPool pool;
  const TPoolState before = pool.State();
  // A null buffer is accepted when no bytes are asked for. With a count above zero the call throws
  // before it mixes anything, so the state compared below is still the first one.
  EXPECT_NO_THROW(pool.RandomBytes(nullptr, 0));
  EXPECT_THROW(pool.RandomBytes(nullptr, 4), std::invalid_argument);
  EXPECT_EQ(pool.State().S, before.S);
  EXPECT_EQ(pool.State().i, before.i);
  EXPECT_FALSE(pool.PoolBusy());
}

TEST(RandomBelow, ReadsFourBytesLittleEndianAndDropsTheTopBit) {
  TEntropyPool pool;
  // Bytes 193, 224, 223, 108, then 231, 6, 163, 47, ...; the fifth draw's top byte is 229 (0xE5).
  const std::vector<std::int32_t> expected{0x6CDFE0C1, 0x2FA306E7, 0x7A5BB2B7, 0x6A435FC5,
                                           0x659F9CD2};
  for (std::size_t n = 0; n < expected.size(); ++n) {
    // A bound of 0 returns the 31-bit number unreduced. Bytes 193, 224, 223, 108 are C1 E0 DF 6C
    // in hex and give 0x6CDFE0C1; in the fifth draw the top byte 0xE5 loses its highest bit and
    // becomes 0x65.
    EXPECT_EQ(pool.RandomBelow(0), expected[n]) << "draw " << n;
  }
  // A second new pool, so that the bound is applied to the same first four bytes; the remainder
  // here is 3.
  TEntropyPool other;
  EXPECT_EQ(other.RandomBelow(5), 0x6CDFE0C1 % 5);
}

TEST(RandomBelow, StaysInRangeAndReachesEveryValue) {
  struct Case {
    std::int32_t n;
    std::int32_t highest;
  };
  // Bounds of zero or below mean no bound: the full range from 0 to INT32_MAX is expected, even
  // for INT32_MIN.
  const Case cases[] = {
      {1, 0}, {2, 1}, {5, 4}, {7, 6}, {0, INT32_MAX}, {-1, INT32_MAX}, {INT32_MIN, INT32_MAX}};
  for (const Case& tc : cases) {
    TEntropyPool pool;
    std::set<std::int32_t> seen;
    std::int32_t largest = 0;
    // The pool starts from the fixed seed, so the 2000 draws are the same in every run and the
    // check for reaching every value cannot fail by chance.
    for (int draw = 0; draw < 2000; ++draw) {
      const std::int32_t v = pool.RandomBelow(tc.n);
      ASSERT_GE(v, 0) << "RandomBelow(" << tc.n << ")";
      ASSERT_LE(v, tc.highest) << "RandomBelow(" << tc.n << ")";
      // Collected only for positive bounds; without a bound the draws are too widely spread for a
      // count of distinct values to say anything.
      if (tc.n > 0) seen.insert(v);
      if (v > largest) largest = v;
    }
    if (tc.n > 0) {
      EXPECT_EQ(seen.size(), static_cast<std::size_t>(tc.n)) << "RandomBelow(" << tc.n << ")";
    } else {
      // A result above 2^30 needs bit 30, the highest that is kept.
      EXPECT_GT(largest, 1 << 30) << "RandomBelow(" << tc.n << ") should use all 31 bits";
    }
  }
}

TEST(TimingSample, StirsTheLowByteOfTheAdvance) {
  struct Case {
    std::uint64_t previous, now;
    std::uint8_t d;
  };
  // The byte is the low part of now - previous in unsigned arithmetic: 0x205 - 0x1F0 = 0x15, and
  // 0xFF - 0x100 wraps round to a low byte of 0xFF. In the last row only B0 - A0 = 10 counts,
  // however far apart the upper parts are.
  const Case cases[] = {
      {0x1F0, 0x205, 0x15},
      {0x1234, 0x1234, 0x00},
      {0xFF, 0x100, 0x01},
      {0x100, 0xFF, 0xFF},  // a counter that went back still gives a byte
      {0xFFFFFFFF000000A0ull, 0x10000000000000B0ull, 0x10},
  };
  for (const Case& tc : cases) {
    TEntropyPool pool, expected;
    pool.RecordReading(EntropySource::Mouse, tc.previous);
    pool.TimingSample(EntropySource::Mouse, tc.now);
    // Mixing the expected byte directly into a second new pool gives the table to compare with, so
    // no reference values are needed.
    expected.MixByte(tc.d);
    EXPECT_EQ(pool.State().a, tc.d) << std::hex << tc.previous << " -> " << tc.now;
    EXPECT_EQ(pool.State().S, expected.State().S) << std::hex << tc.previous << " -> " << tc.now;
    EXPECT_EQ(pool.PreviousReading(EntropySource::Mouse), tc.now);
  }
}

TEST(TimingSample, WhileBusyRecordsTheReadingButLeavesThePool) {
  for (EntropySource source :
       {EntropySource::Mouse, EntropySource::Keyboard, EntropySource::Timer}) {
    TEntropyPool pool;
    const TPoolState before = pool.State();
    pool.SetPoolBusy(true);
    pool.TimingSample(source, 12345);
    // The reading is kept up to date even while busy, so the next sample measures from 12345 and
    // not from before the busy time: 12400 - 12345 = 55.
    EXPECT_EQ(pool.PreviousReading(source), 12345u);
    EXPECT_EQ(pool.State().S, before.S);
    EXPECT_EQ(pool.State().i, before.i);
    EXPECT_EQ(pool.State().c, before.c);
    pool.SetPoolBusy(false);
    pool.TimingSample(source, 12400);
    EXPECT_NE(pool.State().i, before.i) << "a sample after the busy time stirs again";
  }
}

TEST(TimingSample, EachSourceKeepsItsOwnReading) {
  TEntropyPool pool;
  pool.RecordReading(EntropySource::Mouse, 100);
  pool.RecordReading(EntropySource::Keyboard, 200);
  pool.RecordReading(EntropySource::Timer, 300);
  pool.TimingSample(EntropySource::Keyboard, 210);
  // 210 - 200 = 10. Measured from the mouse reading it would be 110, and from the timer reading
  // the low byte of -90, which is 166.
  EXPECT_EQ(pool.State().a, 10) << "keyboard advance measured from the keyboard's own reading";
  EXPECT_EQ(pool.PreviousReading(EntropySource::Mouse), 100u);
  EXPECT_EQ(pool.PreviousReading(EntropySource::Timer), 300u);
}

// Fixed readings; logs every call so the order of the seed's inputs shows.
class FakeSeedSource final : public ISeedSource {
 public:
  TMemoryStatus MemoryStatus() override {
    log += 'M';
    return {0x11223344u, 0x55667788u, 0x99AABBCCu};
  }
  std::int32_t Date() override {
    log += 'D';
    return 45351;  // 29 February 2024
  }
  double TimeOfDay() override {
    log += 'T';
    // The first call and the later ones give different times, so the two time readings of the seed
    // cannot be mistaken for each other.
    return times++ == 0 ? 0.25 : 0.75;
  }
  void YieldTimeSlice() override { log += 'Y'; }
  std::uint64_t ReadCounter() override {
    log += 'C';
    // Grows with the square of the call number, so the advances differ (37, 111, 185, ...). With a
    // constant step, a mistake in which readings are subtracted could go unseen.
    const std::uint64_t now = 1000 + 37 * counter * counter;
    ++counter;
    return now;
  }

  std::string log;
  int times = 0;
  std::uint64_t counter = 0;
};

TEST(SeedPool, MixesTheInputsInOrderEvenWhileBusy) {
  // The order is memory status, date, time, then 256 pairs of yielding and reading the counter,
  // and the time once more. The output depends on this order, because each mixed byte changes the
  // state the next one meets.
  std::string expected_log = "MDT";
  for (int n = 0; n < 256; ++n) expected_log += "YC";
  expected_log += 'T';

  for (bool busy : {false, true}) {
    TEntropyPool pool;
    pool.MixDWord(0xCAFEF00Du);  // the seed starts over from the fixed part
    pool.SetPoolBusy(busy);
    // Made anew in each round, since its log, time and counter all carry on from call to call.
    FakeSeedSource source;
    pool.SeedPool(source);
    EXPECT_EQ(source.log, expected_log);
    // The last of the 256 counter readings, number 255, stays as the timer's previous one: 1000 +
    // 37 * 65025 = 2406925. The timer's first sample is then measured from it.
    EXPECT_EQ(pool.PreviousReading(EntropySource::Timer), 1000u + 37u * 255u * 255u);
    EXPECT_EQ(pool.PoolBusy(), busy) << "seeding leaves the busy flag alone";
    pool.SetPoolBusy(false);
    // The same bytes in both rounds show that seeding, unlike a timing sample, mixes its inputs
    // even while the pool is busy.
    EXPECT_EQ(DrawBytes(pool, 8), (std::vector<int>{237, 229, 21, 235, 104, 132, 163, 209}))
        << (busy ? "seeded while busy" : "seeded while not busy");
  }
}

TEST(DayFractionSeed, RoundsAndClamps) {
  struct Case {
    double fraction;
    std::uint32_t seed;
  };
  // The fraction is scaled by 2147483647 and rounded: 0.25 gives 536870911.75 and so 536870912,
  // 0.75 gives 1610612735.25 and so 1610612735. Values outside 0 to 1 are clamped to the nearer
  // end, and NaN gives 0.
  const Case cases[] = {{0.0, 0},  {0.25, 536870912}, {0.75, 1610612735}, {1.0, 2147483647},
                        {-0.5, 0}, {1.5, 2147483647}, {std::nan(""), 0}};
  for (const Case& tc : cases) EXPECT_EQ(DayFractionSeed(tc.fraction), tc.seed) << tc.fraction;
}

TEST(UnitFunctions, WorkOnTheUnitPool) {
  // The unit pool is shared by the whole program, so it has to be reset before its output can be
  // compared with the reference bytes.
  UnitPool().ResetPool();
  std::uint8_t bytes[4];
  RandomBytes(bytes, sizeof bytes);
  EXPECT_EQ(std::vector<int>(bytes, bytes + 4), (std::vector<int>{193, 224, 223, 108}));
  SetPoolBusy(true);
  // Read after the draw, which moved i on. From here only a sample that ignored the busy flag
  // could change it.
  const std::uint8_t i = UnitPool().State().i;
  TimingSample(EntropySource::Timer, 77);
  EXPECT_EQ(UnitPool().State().i, i);
  EXPECT_EQ(UnitPool().PreviousReading(EntropySource::Timer), 77u);
  SetPoolBusy(false);
  EXPECT_GE(RandomBelow(3), 0);
  EXPECT_LT(RandomBelow(3), 3);
}

}  // namespace
}  // namespace rndgen
