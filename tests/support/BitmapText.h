#pragma once

#include <map>
#include <ostream>
#include <string>

#include "raster/Bitmap.h"
#include "raster/Canvas.h"

namespace raster {

// GoogleTest prints points and boxes by their coordinates.
inline void PrintTo(Point point, std::ostream* os) {
  *os << "(" << point.x << ", " << point.y << ")";
}
inline void PrintTo(Box box, std::ostream* os) {
  *os << "[" << box.left << ", " << box.top << ") .. [" << box.right << ", " << box.bottom << ")";
}

}  // namespace raster

namespace testsupport {

// Renders a region of a bitmap as text, one character per pixel, so that a failing comparison shows
// a readable picture. Colours missing from `legend` print as '?'.
std::string BitmapText(const raster::Bitmap& bitmap, int left, int top, int width, int height,
                       const std::map<raster::Pixel, char>& legend = {
                           {0x000000, '.'}, {0x0000FF, '#'}, {0xFFFFFF, 'w'}});

// Side-by-side text of the first rows where two bitmaps of the same size differ, or "" if equal.
std::string BitmapDiff(const raster::Bitmap& expected, const raster::Bitmap& actual);

}  // namespace testsupport
