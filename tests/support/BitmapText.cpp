/*
 * Turns bitmaps into text for the messages of failing tests. BitmapText draws a chosen region
 * through a legend of colours, while BitmapDiff compares whole bitmaps and lists the differing
 * pixels in hexadecimal, so that two colours outside any legend can still be told apart.
 */
#include "support/BitmapText.h"

#include <algorithm>
#include <sstream>

namespace testsupport {

namespace {
char Glyph(raster::Pixel p, const std::map<raster::Pixel, char>& legend) {
  auto it = legend.find(p);
  return it == legend.end() ? '?' : it->second;
}
}  // namespace

std::string BitmapText(const raster::Bitmap& bitmap, int left, int top, int width, int height,
                       const std::map<raster::Pixel, char>& legend) {
  std::string out;
  // The region is not clipped here. Every row ends with a newline, the last one too, and a height
  // of zero gives an empty string.
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) out += Glyph(bitmap.PixelAt(x, y), legend);
    out += '\n';
  }
  return out;
}

std::string BitmapDiff(const raster::Bitmap& expected, const raster::Bitmap& actual) {
  std::ostringstream out;
  // The sizes must agree first, because the loops below use the expected bitmap's size to read
  // both.
  if (expected.Width() != actual.Width() || expected.Height() != actual.Height()) {
    out << "size " << expected.Width() << "x" << expected.Height() << " expected, got "
        << actual.Width() << "x" << actual.Height() << "\n";
    return out.str();
  }
  int first = -1, count = 0;
  for (int y = 0; y < expected.Height(); ++y)
    for (int x = 0; x < expected.Width(); ++x)
      if (expected.PixelAt(x, y) != actual.PixelAt(x, y)) {
        // Rows are scanned from the top, so the first hit is the smallest y.
        if (first < 0) first = y;
        ++count;
      }
  if (count == 0) return "";
  out << count << " pixels differ; first differing rows from y=" << first
      << " (expected | actual, hex of differing pixels listed):\n";
  int shown = 0;
  // The limit of 20 ends both loops; the count in the heading still covers all differences.
  for (int y = first; y < expected.Height() && shown < 20; ++y)
    for (int x = 0; x < expected.Width() && shown < 20; ++x)
      if (expected.PixelAt(x, y) != actual.PixelAt(x, y)) {
        out << "  (" << x << "," << y << ") " << std::hex << expected.PixelAt(x, y) << " | "
            << actual.PixelAt(x, y) << std::dec << "\n";
        ++shown;
      }
  return out.str();
}

}  // namespace testsupport
