/*
 * Encodes one picture as a complete icon file in memory. EncodeIco4 first turns the pixels into
 * palette indices, then appends headers, colour table, colour rows and transparency mask through
 * Writer in exactly that order. The sizes go into the headers before any row exists, so they and
 * both row loops rely on the same PaddedRow results.
 */
#include "tools/emblem/IcoFile.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace emblem {
namespace {

class Writer {
 public:
  void U8(int v) { bytes_.push_back(static_cast<std::uint8_t>(v)); }
  // Low byte first, as the format requires: 0x1234 is stored as 34 12. U32 keeps this order by
  // writing its low half first.
  void U16(int v) {
    U8(v & 0xFF);
    U8((v >> 8) & 0xFF);
  }
  void U32(std::uint32_t v) {
    U16(static_cast<int>(v & 0xFFFF));
    U16(static_cast<int>(v >> 16));
  }
  std::vector<std::uint8_t>& Bytes() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

constexpr int kHeaderSize = 6 + 16;
constexpr int kInfoSize = 40;

// Rounds a row up to whole 32-bit words and returns bytes: 9 pixels of 4 bits are 36 bits, so (36
// + 31) / 32 * 4 = 8.
int PaddedRow(int bits_per_row) { return (bits_per_row + 31) / 32 * 4; }

}  // namespace

std::vector<std::uint8_t> EncodeIco4(const raster::Bitmap& picture,
                                     std::span<const raster::Pixel, 16> palette,
                                     raster::Pixel key) {
  const int w = picture.Width(), h = picture.Height();
  if (picture.IsEmpty() || w > 256 || h > 256)
    throw std::invalid_argument("icon picture " + std::to_string(w) + "x" + std::to_string(h) +
                                " is not 1..256 pixels a side");
  key &= raster::kRgbMask;

  // Palette indices first, so a stray colour fails before anything is written.
  std::vector<int> index(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const raster::Pixel p = picture.PixelAt(x, y);
      // The key is tested before the palette, so it means transparent even when the palette
      // contains that colour. The mark -1 cannot clash with an index 0..15.
      if (p == key) {
        index[static_cast<std::size_t>(y) * w + x] = -1;
        continue;
      }
      const auto found = std::find(palette.begin(), palette.end(), p);
      if (found == palette.end()) {
        char text[96];
        std::snprintf(text, sizeof text, "icon pixel (%d, %d) has colour %06X, not in the palette",
                      x, y, p);
        throw std::invalid_argument(text);
      }
      index[static_cast<std::size_t>(y) * w + x] = static_cast<int>(found - palette.begin());
    }

  const int colour_row = PaddedRow(w * 4), mask_row = PaddedRow(w);
  // For 32 x 32 pixels the rows take 16 and 4 bytes, so the size is 40 + 64 + 20 * 32 = 744.
  const std::uint32_t image_size =
      kInfoSize + 16 * 4 + static_cast<std::uint32_t>((colour_row + mask_row) * h);
  Writer out;
  // Directory: reserved, type 1 (icon), one image; its entry (256 is stored as 0).
  out.U16(0);
  out.U16(1);
  out.U16(1);
  out.U8(w & 0xFF);
  out.U8(h & 0xFF);
  out.U8(16);
  out.U8(0);
  out.U16(1);
  out.U16(4);
  out.U32(image_size);
  out.U32(kHeaderSize);
  // Information header: the height counts the colour image and the mask.
  out.U32(kInfoSize);
  out.U32(static_cast<std::uint32_t>(w));
  out.U32(static_cast<std::uint32_t>(2 * h));
  out.U16(1);
  out.U16(4);
  out.U32(0);
  out.U32(static_cast<std::uint32_t>((colour_row + mask_row) * h));
  out.U32(0);
  out.U32(0);
  out.U32(16);
  out.U32(0);
  for (raster::Pixel p : palette) {
    out.U8(raster::BlueOf(p));
    out.U8(raster::GreenOf(p));
    out.U8(raster::RedOf(p));
    out.U8(0);
  }
  auto at = [&](int x, int y) { return index[static_cast<std::size_t>(y) * w + x]; };
  // Both images are stored with the bottom row first.
  for (int y = h - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(colour_row), 0);
    for (int x = 0; x < w; ++x) {
      // Transparent pixels get index 0 here, as -1 would set every bit of the byte.
      const int i = std::max(at(x, y), 0);
      // The left pixel of a pair takes the high half: indices 3 and 12 give 0x3C.
      row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(x % 2 == 0 ? i << 4 : i);
    }
    out.Bytes().insert(out.Bytes().end(), row.begin(), row.end());
  }
  for (int y = h - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(mask_row), 0);
    // A set bit means transparent, the leftmost pixel in the top bit: x = 10 sets 0x20 in byte 1.
    for (int x = 0; x < w; ++x)
      if (at(x, y) < 0)
        row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    out.Bytes().insert(out.Bytes().end(), row.begin(), row.end());
  }
  // Bytes() returns a reference, so without the move the whole vector would be copied.
  return std::move(out.Bytes());
}

}  // namespace emblem
