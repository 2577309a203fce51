#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "raster/Bitmap.h"

namespace figuron {

// The three lowest cosine harmonics of a bitmap's column profile (entries 0..2) and of its row
// profile (entries 3..5), each profile trimmed to the stretch that holds set pixels. Entries 0 and
// 3 are the number of set pixels; a harmonic the stretch is too short for is 0.
using ShapeSignature = std::array<double, 6>;

// Harmonics 0, 1 and 2 of one profile.
using ProfileHarmonicsResult = std::array<double, 3>;

// Two signatures differ by less than this in every entry when they match.
inline constexpr double kSignatureTolerance = 1000.0;

// The signature of a bitmap: a pixel is set when it is anything but pure black. The profiles are
// sized to the bitmap, so the same figure anywhere in a bitmap of any size gives the same result.
ShapeSignature ComputeShapeSignature(const raster::Bitmap& bitmap);

// Harmonics 0..2 of the stretch of `profile` from its first to its last non-zero entry: only
// harmonic 0 for a stretch of length 1, harmonics 0 and 1 for length 2, all zero for a profile
// without a non-zero entry (or an empty one).
ProfileHarmonicsResult ProfileHarmonics(std::span<const std::int32_t> profile);

// Sum over i = 0..L-1 of profile[first + i] * cos(2 pi k i / L), with the cosines stepped by the
// recurrence cos((m+1)w) = 2 cos(w) cos(mw) - cos((m-1)w) instead of a call per entry.
// `profile` must hold the entries first..first+L-1.
double CosineHarmonic(int length, int k, std::span<const std::int32_t> profile, int first);

// True when every entry of a (the picture's) and b (the target's) differs by less than 1000.
bool SignaturesMatch(const ShapeSignature& a, const ShapeSignature& b);

}  // namespace figuron
