#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "raster/Bitmap.h"

namespace raster {

// A bitmap file that cannot be read or written; the message says what is wrong with it.
class BmpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int kBmpFileHeaderSize = 14;
inline constexpr int kBmpInfoHeaderSize = 40;
inline constexpr int kBmpPixelsPerMetre = 3780;  // 96 dots per inch

// A Windows device-independent bitmap file: a 14-byte file header, a 40-byte information header,
// then 24-bit pixels (blue, green, red), uncompressed, bottom row first, each row padded to a
// multiple of 4 bytes, 3780 pixels per metre. Throws BmpError for an empty bitmap.
std::vector<std::uint8_t> EncodeBmp(const Bitmap& bitmap);

// Reads such a file: information header of 40 bytes or more, 24 bits per pixel, uncompressed,
// bottom-up (positive height) or top-down (negative height). Every size and offset is checked
// against the data before anything is allocated; anything else throws BmpError.
Bitmap DecodeBmp(std::span<const std::uint8_t> bytes);

// EncodeBmp / DecodeBmp to and from a file; a file that cannot be opened, written or read throws
// BmpError naming the path.
void WriteBmpFile(const std::string& path, const Bitmap& bitmap);
Bitmap ReadBmpFile(const std::string& path);

}  // namespace raster
