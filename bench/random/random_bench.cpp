// Cost of the random generator's hot paths: one mixing step, one timing sample as an event
// callback takes it (counter reading included), and one RandomBelow draw.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "random/HighResolutionCounter.h"
#include "random/RNDGen.h"

namespace {

void BM_MixByte(benchmark::State& state) {
  rndgen::TEntropyPool pool;
  std::uint8_t x = 0;
  for (auto _ : state) {
    pool.MixByte(x++);
    benchmark::DoNotOptimize(pool.State().c);
  }
}
BENCHMARK(BM_MixByte);

void BM_TimingSample(benchmark::State& state) {
  rndgen::TEntropyPool pool;
  for (auto _ : state) {
    pool.TimingSample(rndgen::EntropySource::Mouse, rndgen::ReadHighResolutionCounter());
    benchmark::DoNotOptimize(pool.State().c);
  }
}
BENCHMARK(BM_TimingSample);

void BM_RandomBelow(benchmark::State& state) {
  rndgen::TEntropyPool pool;
  const auto n = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(pool.RandomBelow(n));
}
BENCHMARK(BM_RandomBelow)->Arg(5)->Arg(0);

}  // namespace
