// The working area's share of a stamp, without a window: the stamp itself (the XOR of a circle
// into a picture of earlier circles, what it changed, whether the picture is empty, the display's
// box composed again), and the paint of that box into the area's buffer (the display over the
// surface colour), against a plain copy of the box, the least a repaint can do.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "logic/Colors.h"
#include "logic/Display.h"
#include "logic/WorkArea.h"

namespace {

using figuron::kWorkAreaHeight;
using figuron::kWorkAreaWidth;

// A picture of XOR circles along the middle row, as the stamp benchmark on the screen leaves it.
figuron::TWorkArea CirclesAlongTheMiddle() {
  figuron::TWorkArea area;
  for (int x = 100; x <= 400; x += 7)
    area.StampAt(x, 217, figuron::skCircle, figuron::okXor, false);
  return area;
}

int NextX(int& x) { return x = x >= 400 ? 100 : x + 7; }

void BM_StampXorCircle(benchmark::State& state) {
  figuron::TWorkArea area = CirclesAlongTheMiddle();
  int x = 100;
  for (auto _ : state)
    benchmark::DoNotOptimize(area.StampAt(NextX(x), 217, figuron::skCircle, figuron::okXor, false));
}
BENCHMARK(BM_StampXorCircle);

// The paint of one stamp's box: the display over the surface colour into the buffer's part.
void BM_PaintStampBox(benchmark::State& state) {
  const figuron::TWorkArea area = CirclesAlongTheMiddle();
  raster::Bitmap buffer(kWorkAreaWidth, kWorkAreaHeight);
  raster::Canvas canvas(buffer);
  int x = 100;
  for (auto _ : state) {
    const raster::Box box = raster::Intersect(figuron::ShapeBoxAt(NextX(x), 217),
                                              {0, 0, kWorkAreaWidth, kWorkAreaHeight});
    figuron::PaintDisplayOnSurface(canvas, area.Display(), box, figuron::kSurface);
    benchmark::DoNotOptimize(buffer.Data());
  }
}
BENCHMARK(BM_PaintStampBox);

// The yardstick: the same box copied once.
void BM_CopyStampBox(benchmark::State& state) {
  const figuron::TWorkArea area = CirclesAlongTheMiddle();
  raster::Bitmap buffer(kWorkAreaWidth, kWorkAreaHeight);
  int x = 100;
  for (auto _ : state) {
    const raster::Box box = raster::Intersect(figuron::ShapeBoxAt(NextX(x), 217),
                                              {0, 0, kWorkAreaWidth, kWorkAreaHeight});
    for (int y = box.top; y < box.bottom; ++y)
      std::copy(area.Display().Row(y) + box.left, area.Display().Row(y) + box.right,
                buffer.Row(y) + box.left);
    benchmark::DoNotOptimize(buffer.Data());
  }
}
BENCHMARK(BM_CopyStampBox);

}  // namespace
