#include "logic/Signature.h"

#include <cmath>
#include <vector>

namespace figuron {

namespace {

constexpr double kTwoPi = 6.283185307179586477;

}  // namespace

ShapeSignature ComputeShapeSignature(const raster::Bitmap& bitmap) {
  const int width = bitmap.Width();
  const int height = bitmap.Height();
  std::vector<std::int32_t> columns(static_cast<std::size_t>(width), 0);
  std::vector<std::int32_t> rows(static_cast<std::size_t>(height), 0);
  // Row by row: each set pixel adds 1 to its column's counter and to its row's counter. The
  // comparison gives 0 or 1, so the inner loop has no branch.
  for (int y = 0; y < height; ++y) {
    const raster::Pixel* row = bitmap.Row(y);
    std::int32_t* column = columns.data();
    std::int32_t count = 0;
    for (int x = 0; x < width; ++x) {
      const std::int32_t set = (row[x] & raster::kRgbMask) != 0;
      column[x] += set;
      count += set;
    }
    rows[static_cast<std::size_t>(y)] = count;
  }
  const ProfileHarmonicsResult c = ProfileHarmonics(columns);
  const ProfileHarmonicsResult r = ProfileHarmonics(rows);
  return {c[0], c[1], c[2], r[0], r[1], r[2]};
}

ProfileHarmonicsResult ProfileHarmonics(std::span<const std::int32_t> profile) {
  ProfileHarmonicsResult result{0.0, 0.0, 0.0};
  const int n = static_cast<int>(profile.size());
  if (n == 0) return result;
  int first = 0;
  while (profile[first] == 0 && first < n - 1) ++first;
  int last = n - 1;
  while (profile[last] == 0 && last > 0) --last;
  if (first > last) return result;
  // A profile of one zero entry gives first = last = 0: its harmonics are zero sums anyway.
  const int length = last - first + 1;
  result[0] = CosineHarmonic(length, 0, profile, first);
  if (last >= first + 1) result[1] = CosineHarmonic(length, 1, profile, first);
  if (last >= first + 2) result[2] = CosineHarmonic(length, 2, profile, first);
  return result;
}

double CosineHarmonic(int length, int k, std::span<const std::int32_t> profile, int first) {
  const double w = k * kTwoPi / length;
  // Started at m = -1, the recurrence yields u = cos(i * w) at step i.
  double c2 = std::cos(-2.0 * w);
  double c1 = std::cos(-w);
  const double t = 2.0 * c1;
  double sum = 0.0;
  for (int i = 0; i < length; ++i) {
    const double u = t * c1 - c2;
    c2 = c1;
    c1 = u;
    sum += profile[static_cast<std::size_t>(first + i)] * u;
  }
  return sum;
}

bool SignaturesMatch(const ShapeSignature& a, const ShapeSignature& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::fabs((a[i] - b[i]) / kSignatureTolerance) >= 1.0) return false;
  }
  return true;
}

}  // namespace figuron
