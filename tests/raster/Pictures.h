#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "raster/Bitmap.h"
#include "support/BitmapText.h"

namespace raster {
// Lets gtest show a bitmap in a failed comparison: as text when small, else by its size.
inline void PrintTo(const Bitmap& b, std::ostream* os) {
  *os << b.Width() << " x " << b.Height() << " bitmap";
  if (b.Width() <= 64 && b.Height() <= 64)
    *os << "\n" << testsupport::BitmapText(b, 0, 0, b.Width(), b.Height());
}
}  // namespace raster

// Small bitmaps written as text for exact pixel tests, in the legend of BitmapText:
// '.' black, '#' blue, 'w' white.
namespace rastertest {

inline constexpr raster::Pixel kBlack = 0x000000;
inline constexpr raster::Pixel kBlue = 0x0000FF;
inline constexpr raster::Pixel kWhite = 0xFFFFFF;

inline std::string Text(const raster::Bitmap& b) {
  return testsupport::BitmapText(b, 0, 0, b.Width(), b.Height());
}

// Passes when `actual` shows exactly `rows`; otherwise prints expected and actual side by side,
// marking the rows that differ with '*'.
inline ::testing::AssertionResult ShowsPicture(const raster::Bitmap& actual,
                                               const std::vector<std::string_view>& rows) {
  std::vector<std::string> got;
  for (int y = 0; y < actual.Height(); ++y) {
    std::string line = testsupport::BitmapText(actual, 0, y, actual.Width(), 1);
    line.pop_back();
    got.push_back(line);
  }
  const std::vector<std::string> want(rows.begin(), rows.end());
  if (got == want) return ::testing::AssertionSuccess();
  std::string out = "\nexpected | actual\n";
  for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
    const std::string w = i < want.size() ? want[i] : "";
    const std::string g = i < got.size() ? got[i] : "";
    out += w +
           std::string(actual.Width() > static_cast<int>(w.size()) ? actual.Width() - w.size() : 0,
                       ' ') +
           (w == g ? " | " : " * ") + g + "\n";
  }
  return ::testing::AssertionFailure() << out;
}

}  // namespace rastertest
