// Shape signatures: the harmonics of the trimmed column and row profiles, and the match test.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "logic/Colors.h"
#include "logic/Signature.h"
#include "raster/Canvas.h"

namespace figuron {
namespace {

using raster::Bitmap;

std::string SignatureText(const ShapeSignature& s) {
  std::string out;
  for (double v : s) out += std::to_string(v) + " ";
  return out;
}

// A small irregular figure: a filled wedge with a hole and a stray pixel, so that every harmonic
// is non-trivial.
void DrawFigure(Bitmap& bitmap, int left, int top, raster::Pixel colour) {
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x <= y; ++x)
      if (!(x > 10 && x < 15 && y > 20 && y < 30)) bitmap.SetPixel(left + x, top + y, colour);
  bitmap.SetPixel(left + 45, top + 3, colour);
}

TEST(ComputeShapeSignature, EmptyBitmapsGiveZeros) {
  const ShapeSignature zeros{};
  for (auto [w, h] : {std::pair{501, 434}, {1, 1}, {0, 0}, {7, 0}}) {
    EXPECT_EQ(ComputeShapeSignature(Bitmap(w, h, kBlack)), zeros) << w << " x " << h;
  }
}

// The same figure anywhere in the working area, or in a bitmap of its own size, has the same
// signature, and so has the same figure in another colour.
TEST(ComputeShapeSignature, DependsOnlyOnTheFigure) {
  Bitmap tight(46, 40, kBlack);
  DrawFigure(tight, 0, 0, kWhite);
  const ShapeSignature expected = ComputeShapeSignature(tight);
  EXPECT_EQ(expected[0], 40 * 41 / 2 - 4 * 9 + 1);

  struct Placement {
    int left, top;
    raster::Pixel colour;
  };
  const Placement placements[] = {{0, 0, kShapeBlue},    {455, 394, kShapeBlue},
                                  {200, 17, kShapeBlue}, {3, 390, kWhite},
                                  {77, 0, kOverlay},     {100, 100, raster::Rgb(1, 1, 1)}};
  for (const Placement& p : placements) {
    Bitmap picture(kWorkAreaWidth, kWorkAreaHeight, kBlack);
    DrawFigure(picture, p.left, p.top, p.colour);
    EXPECT_EQ(ComputeShapeSignature(picture), expected)
        << "figure at (" << p.left << ", " << p.top << "): " << SignatureText(expected) << "vs "
        << SignatureText(ComputeShapeSignature(picture));
  }
}

// Only pure black is empty; a pixel counts once whatever its colour.
TEST(ComputeShapeSignature, EveryColourButBlackCountsOnce) {
  Bitmap bitmap(10, 10, kBlack);
  bitmap.SetPixel(1, 1, raster::Rgb(1, 1, 1));
  bitmap.SetPixel(2, 1, raster::Rgb(0, 0, 1));
  bitmap.SetPixel(3, 1, raster::Rgb(255, 255, 255));
  bitmap.SetPixel(4, 1, raster::Rgb(128, 0, 0));
  const ShapeSignature s = ComputeShapeSignature(bitmap);
  EXPECT_EQ(s[0], 4);
  EXPECT_EQ(s[3], 4);
}

// Harmonics the occupied stretch is too short for are 0: one column has only harmonic 0, two
// adjacent columns have no harmonic 2, three have all three.
TEST(ComputeShapeSignature, ShortStretchesHaveFewerHarmonics) {
  struct Case {
    const char* name;
    std::vector<raster::Point> pixels;
    ShapeSignature expected;
  };
  const Case cases[] = {
      {"one pixel", {{5, 7}}, {1, 0, 0, 1, 0, 0}},
      // rows 1, 1, 0, 1: harmonic 1 = 1 + cos(pi/2)... = 1, harmonic 2 = 1 - 1 + 0 - 1 = -1
      {"one column", {{5, 7}, {5, 8}, {5, 10}}, {3, 0, 0, 3, 1, -1}},
      // columns 1, 2 and rows 2, 1
      {"two columns", {{5, 7}, {6, 7}, {6, 8}}, {3, -1, 0, 3, 1, 0}},
      // columns 1, 2, 3 and rows 3, 2, 1: over three entries harmonic 2 equals harmonic 1,
      // 1 + 2 cos(2 pi / 3) + 3 cos(4 pi / 3) = -1.5 and 3 - 1 - 0.5 = 1.5
      {"three columns",
       {{5, 7}, {6, 7}, {6, 8}, {7, 7}, {7, 8}, {7, 9}},
       {6, -1.5, -1.5, 6, 1.5, 1.5}},
  };
  for (const Case& c : cases) {
    Bitmap bitmap(30, 30, kBlack);
    for (raster::Point p : c.pixels) bitmap.SetPixel(p.x, p.y, kShapeBlue);
    const ShapeSignature s = ComputeShapeSignature(bitmap);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(s[i], c.expected[i], 1e-9) << c.name << ", entry " << i;
  }
}

TEST(ProfileHarmonics, TrimsToTheOccupiedStretch) {
  struct Case {
    std::vector<std::int32_t> profile;
    ProfileHarmonicsResult expected;
  };
  const Case cases[] = {
      {{0}, {0, 0, 0}},
      {{}, {0, 0, 0}},
      {{0, 0, 0, 0}, {0, 0, 0}},
      {{0, 5, 0}, {5, 0, 0}},
      {{0, 4, 1, 0}, {5, 3, 0}},         // length 2: 4 + 1 cos(pi)
      {{0, 3, 1, 2, 0}, {6, 1.5, 1.5}},  // length 3: 3 + 1 cos(2 pi / 3) + 2 cos(4 pi / 3)
      {{3, 0, 0, 1}, {4, 3, 2}},         // length 4: 3 + 1 cos(3 pi / 2), 3 + 1 cos(3 pi)
      {{0, 0, 2, 2, 2, 2}, {8, 0, 0}},   // a constant stretch has no higher harmonics
  };
  for (const Case& c : cases) {
    const ProfileHarmonicsResult got = ProfileHarmonics(c.profile);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(got[i], c.expected[i], 1e-9)
          << "profile of " << c.profile.size() << " entries, harmonic " << i;
    }
  }
}

// The cosine recurrence agrees with calling cos for each entry over the longest stretch.
TEST(CosineHarmonic, MatchesDirectCosines) {
  std::vector<std::int32_t> profile(511);
  for (std::size_t i = 0; i < profile.size(); ++i) profile[i] = static_cast<int>((i * 37) % 211);
  for (int k = 0; k <= 2; ++k) {
    double direct = 0;
    for (int i = 0; i < 500; ++i)
      direct += profile[3 + i] * std::cos(2 * std::numbers::pi * k * i / 500);
    EXPECT_NEAR(CosineHarmonic(500, k, profile, 3), direct, 1e-6) << "harmonic " << k;
  }
}

TEST(SignaturesMatch, EveryEntryMustDifferByLessThan1000) {
  const ShapeSignature base{43890, -8526.2, -4124.8, 43890, -2329.2, 397.3};
  struct Case {
    double delta;
    bool matches;
  };
  const Case cases[] = {{0, true},     {999, true},    {-999, true},    {999.999, true},
                        {1000, false}, {-1000, false}, {1000.5, false}, {1e9, false}};
  for (int i = 0; i < 6; ++i) {
    for (const Case& c : cases) {
      ShapeSignature other = base;
      other[i] += c.delta;
      EXPECT_EQ(SignaturesMatch(other, base), c.matches) << "entry " << i << " off by " << c.delta;
      EXPECT_EQ(SignaturesMatch(base, other), c.matches) << "entry " << i << " off by " << c.delta;
    }
  }
}

// In pixels: a column of 999 set pixels still matches an empty picture, one of 1000 does not.
TEST(SignaturesMatch, PixelCountsDifferingBy1000DoNotMatch) {
  const ShapeSignature empty = ComputeShapeSignature(Bitmap(kWorkAreaWidth, kWorkAreaHeight));
  for (auto [pixels, matches] : {std::pair{999, true}, {1000, false}}) {
    Bitmap picture(kWorkAreaWidth, kWorkAreaHeight, kBlack);
    for (int i = 0; i < pixels; ++i) picture.SetPixel(100 + i / 400, i % 400, kShapeBlue);
    EXPECT_EQ(SignaturesMatch(ComputeShapeSignature(picture), empty), matches) << pixels;
  }
}

}  // namespace
}  // namespace figuron
