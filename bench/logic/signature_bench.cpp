// The signature of a full working-area picture against a plain count of its non-black pixels:
// both read every pixel once, so the signature should stay within twice the count's time.
#include <benchmark/benchmark.h>

#include "logic/Colors.h"
#include "logic/Signature.h"
#include "logic/TargetTable.h"
#include "logic/Targets.h"

namespace {

// The largest target, centred on the working area, as a pupil's finished picture.
const raster::Bitmap& Picture() {
  static const raster::Bitmap picture = [] {
    const figuron::TargetPicture& target = figuron::TargetFor(3, 2);
    raster::Bitmap bitmap(figuron::kWorkAreaWidth, figuron::kWorkAreaHeight, figuron::kBlack);
    const raster::Point at =
        figuron::TargetOffset(bitmap.Width(), bitmap.Height(), target.width, target.height);
    figuron::StampTarget(bitmap, target, at.x, at.y, figuron::kShapeBlue);
    return bitmap;
  }();
  return picture;
}

void BM_ComputeShapeSignature(benchmark::State& state) {
  const raster::Bitmap& picture = Picture();
  for (auto _ : state) benchmark::DoNotOptimize(figuron::ComputeShapeSignature(picture));
  state.SetItemsProcessed(state.iterations() * picture.Width() * picture.Height());
}
BENCHMARK(BM_ComputeShapeSignature);

void BM_CountNonBlackPixels(benchmark::State& state) {
  const raster::Bitmap& picture = Picture();
  for (auto _ : state) {
    long long count = 0;
    for (int y = 0; y < picture.Height(); ++y) {
      const raster::Pixel* row = picture.Row(y);
      for (int x = 0; x < picture.Width(); ++x) count += row[x] != figuron::kBlack;
    }
    benchmark::DoNotOptimize(count);
  }
  state.SetItemsProcessed(state.iterations() * picture.Width() * picture.Height());
}
BENCHMARK(BM_CountNonBlackPixels);

}  // namespace
