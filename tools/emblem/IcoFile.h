#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "raster/Bitmap.h"

namespace emblem {

// A Windows icon file with one 4-bit image: the 6-byte directory header, one 16-byte entry, a
// 40-byte information header (height doubled for the two masks), the 16-colour palette, the
// colour (XOR) image of palette indices, two pixels a byte with the left one in the high nibble,
// and the 1-bit AND mask, set where the picture is transparent; both bottom row first, rows
// padded to 4 bytes. Pixels of colour `key` become transparent (mask set, index 0), every other
// pixel must be one of `palette`'s colours. Throws std::invalid_argument for a picture that is
// empty, larger than 256 pixels a side, or has a colour outside the palette.
std::vector<std::uint8_t> EncodeIco4(const raster::Bitmap& picture,
                                     std::span<const raster::Pixel, 16> palette, raster::Pixel key);

}  // namespace emblem
