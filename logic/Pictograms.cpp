/*
 * Draws an operation's button picture by testing every pixel: whether it lies in each of the two
 * squares gives two flags, and the operation's truth table decides whether it turns grey. The
 * outlines are drawn afterwards, so the fill cannot cover them.
 */
#include "logic/Pictograms.h"

#include "logic/Colors.h"
#include "raster/Canvas.h"

namespace figuron {

namespace {
constexpr raster::Pixel kKeptGrey = raster::Rgb(136, 136, 136);
constexpr raster::Pixel kDarkGrey = raster::Rgb(85, 85, 85);
constexpr int kSize = 16;
// The two squares span columns and rows [1, 10] and [5, 14].
constexpr int kFirstLow = 1, kFirstHigh = 10, kSecondLow = 5, kSecondHigh = 14;

bool Inside(int v, int low, int high) { return v >= low && v <= high; }

// For a pixel inside both squares, such as (7, 7), OR and AND give true, NOT and XOR false. An
// unlisted kind keeps nothing, which leaves just the outlines on white.
bool Kept(OperationKind operation, bool in_first, bool in_second) {
  switch (operation) {
    case okOr:
      return in_first || in_second;
    case okAnd:
      return in_first && in_second;
    case okNot:
      return in_first && !in_second;
    case okXor:
      return in_first != in_second;
    default:
      return false;
  }
}
}  // namespace

raster::Bitmap MakeOperationPictogram(OperationKind operation) {
  raster::Bitmap picture(kSize, kSize, kWhite);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const bool in_first = Inside(x, kFirstLow, kFirstHigh) && Inside(y, kFirstLow, kFirstHigh);
      const bool in_second =
          Inside(x, kSecondLow, kSecondHigh) && Inside(y, kSecondLow, kSecondHigh);
      if (Kept(operation, in_first, in_second)) picture.SetPixel(x, y, kKeptGrey);
    }
  // Outlines on top: the second square in dark grey, the first in black over it.
  raster::Canvas canvas(picture);
  // With a filling brush, Rectangle would paint over the grey region.
  canvas.SetBrushClear();
  canvas.SetPenColor(kDarkGrey);
  // The High bounds are inclusive while Rectangle's right and bottom are exclusive, hence the + 1.
  canvas.Rectangle(kSecondLow, kSecondLow, kSecondHigh + 1, kSecondHigh + 1);
  canvas.SetPenColor(kBlack);
  canvas.Rectangle(kFirstLow, kFirstLow, kFirstHigh + 1, kFirstHigh + 1);
  return picture;
}

}  // namespace figuron
