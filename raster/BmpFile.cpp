/*
 * Converts between a Bitmap and the bytes of a 24-bit BMP file. EncodeBmp appends the headers and
 * rows in file order through the Put helpers; DecodeBmp picks the fields out by fixed offsets
 * through the Get helpers and validates them before it builds the bitmap. The file functions wrap
 * these two and add the path to the error messages. Both directions take the row length from
 * RowStride, so they agree on the padding.
 */
#include "raster/BmpFile.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace raster {

namespace {

constexpr int kPixelDataOffset = kBmpFileHeaderSize + kBmpInfoHeaderSize;
constexpr std::uint32_t kBiRgb = 0;

// Bytes of one 24-bit row, padded to a multiple of 4.
constexpr std::int64_t RowStride(std::int64_t width) { return (width * 3 + 3) / 4 * 4; }

// Low byte first, whatever the byte order of the machine. PutU32 builds on this by writing the low
// half first, so 0x12345678 is stored as 78 56 34 12.
void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

// No bounds check here or in the two readers below: the caller must know that the bytes exist.
// DecodeBmp first makes sure of 54 bytes, and its furthest field ends at byte 33.
std::uint32_t GetU16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8;
}

std::uint32_t GetU32(std::span<const std::uint8_t> b, std::size_t at) {
  return GetU16(b, at) | GetU16(b, at + 2) << 16;
}

// Reinterprets the 32 bits as signed, which is how a top-down file's negative height comes
// through: 0xFFFFFFFE reads as -2.
std::int32_t GetI32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::int32_t>(GetU32(b, at));
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Bitmap& bitmap) {
  if (bitmap.IsEmpty()) throw BmpError("cannot write an empty bitmap as a BMP file");
  // A width of 5 has 15 bytes of pixels and a stride of 16, so each row ends in 1 byte of padding.
  const std::int64_t stride = RowStride(bitmap.Width());
  const std::int64_t image_size = stride * bitmap.Height();
  // The header stores the file size in 32 bits. The sum is made in 64 bits, so it can be compared
  // before it is cut down.
  if (kPixelDataOffset + image_size > 0xFFFFFFFFLL) throw BmpError("bitmap too large for BMP");

  std::vector<std::uint8_t> out;
  out.reserve(static_cast<std::size_t>(kPixelDataOffset + image_size));
  // File header.
  out.push_back('B');
  out.push_back('M');
  // The order of these calls fixes the layout: after the 2 signature bytes come the size at offset
  // 2, the reserved words at 6 and the pixel offset at 10. DecodeBmp relies on the same positions.
  PutU32(out, static_cast<std::uint32_t>(kPixelDataOffset + image_size));
  PutU32(out, 0);  // two reserved words
  PutU32(out, kPixelDataOffset);
  // Information header.
  PutU32(out, kBmpInfoHeaderSize);
  PutU32(out, static_cast<std::uint32_t>(bitmap.Width()));
  PutU32(out, static_cast<std::uint32_t>(bitmap.Height()));  // positive: bottom-up
  PutU16(out, 1);                                            // planes
  PutU16(out, 24);                                           // bits per pixel
  PutU32(out, kBiRgb);
  PutU32(out, static_cast<std::uint32_t>(image_size));
  PutU32(out, kBmpPixelsPerMetre);
  PutU32(out, kBmpPixelsPerMetre);
  PutU32(out, 0);  // colours used
  PutU32(out, 0);  // important colours
  // Pixels, bottom row first.
  const std::size_t padding = static_cast<std::size_t>(stride - bitmap.Width() * 3);
  for (int y = bitmap.Height() - 1; y >= 0; --y) {
    const Pixel* row = bitmap.Row(y);
    for (int x = 0; x < bitmap.Width(); ++x) {
      out.push_back(static_cast<std::uint8_t>(BlueOf(row[x])));
      out.push_back(static_cast<std::uint8_t>(GreenOf(row[x])));
      out.push_back(static_cast<std::uint8_t>(RedOf(row[x])));
    }
    out.insert(out.end(), padding, 0);
  }
  return out;
}

Bitmap DecodeBmp(std::span<const std::uint8_t> bytes) {
  // This must come before any field is read; it also keeps the unsigned subtraction in the header
  // size test from wrapping.
  if (bytes.size() < static_cast<std::size_t>(kPixelDataOffset)) {
    throw BmpError("BMP data too short for its headers: " + std::to_string(bytes.size()) +
                   " bytes");
  }
  if (bytes[0] != 'B' || bytes[1] != 'M') throw BmpError("not a BMP file: no \"BM\" signature");
  const std::uint32_t data_offset = GetU32(bytes, 10);
  const std::uint32_t info_size = GetU32(bytes, 14);
  if (info_size < kBmpInfoHeaderSize || info_size > bytes.size() - kBmpFileHeaderSize) {
    throw BmpError("BMP information header of unsupported or impossible size " +
                   std::to_string(info_size));
  }
  // Held in 64 bits so that the row arithmetic and the sign change below have room: the magnitude
  // of a height of -2147483648 does not fit in 32 bits.
  const std::int64_t width = GetI32(bytes, 18);
  const std::int64_t signed_height = GetI32(bytes, 22);
  const std::uint32_t bits_per_pixel = GetU16(bytes, 28);
  const std::uint32_t compression = GetU32(bytes, 30);
  if (bits_per_pixel != 24) {
    throw BmpError("BMP with " + std::to_string(bits_per_pixel) +
                   " bits per pixel; only 24 are supported");
  }
  if (compression != kBiRgb) throw BmpError("compressed BMP is not supported");
  if (width <= 0 || signed_height == 0) {
    throw BmpError("BMP of impossible size " + std::to_string(width) + " x " +
                   std::to_string(signed_height));
  }
  const bool bottom_up = signed_height > 0;
  const std::int64_t height = std::llabs(signed_height);
  const std::int64_t stride = RowStride(width);
  // The pixels may not overlap the headers, and an offset beyond the end would make the
  // subtraction for the bytes present wrap. An offset exactly at the end passes here and fails the
  // next test, as a row needs at least 3 bytes.
  if (data_offset < kBmpFileHeaderSize + info_size || data_offset > bytes.size()) {
    throw BmpError("BMP pixel data offset " + std::to_string(data_offset) +
                   " lies outside the file");
  }
  // Every row but the last needs its padding too. Divided rather than multiplied, so that no size
  // from the header can overflow.
  const std::int64_t present = static_cast<std::int64_t>(bytes.size() - data_offset);
  // The first test covers the last row without its padding and keeps the division's numerator from
  // going negative. For 5 x 3 pixels the stride is 16 and 47 bytes are enough: (47 - 15) / 16 = 2
  // further rows. With 46 bytes it gives 1, and the file is refused.
  if (width * 3 > present || height - 1 > (present - width * 3) / stride) {
    throw BmpError("BMP truncated: " + std::to_string(width) + " x " + std::to_string(height) +
                   " pixels need more than the " + std::to_string(present) +
                   " bytes of pixel data present");
  }

  Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
  for (std::int64_t file_row = 0; file_row < height; ++file_row) {
    const std::uint8_t* src = bytes.data() + data_offset + file_row * stride;
    // In a bottom-up file of height 3, file row 0 lands in bitmap row 2; a top-down file keeps its
    // order.
    Pixel* row = bitmap.Row(static_cast<int>(bottom_up ? height - 1 - file_row : file_row));
    for (std::int64_t x = 0; x < width; ++x, src += 3) row[x] = Rgb(src[2], src[1], src[0]);
  }
  return bitmap;
}

void WriteBmpFile(const std::string& path, const Bitmap& bitmap) {
  // Encoded before the file is opened, so a bitmap that cannot be encoded does not truncate an
  // existing file.
  const std::vector<std::uint8_t> bytes = EncodeBmp(bitmap);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) throw BmpError("cannot create BMP file " + path);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // Closing writes out what is still buffered, so the test must follow it to notice a failure
  // there, such as a full disk.
  file.close();
  if (!file) throw BmpError("cannot write BMP file " + path);
}

Bitmap ReadBmpFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw BmpError("cannot open BMP file " + path);
  // Stream buffer iterators deliver the bytes as they are, without skipping whitespace.
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                        std::istreambuf_iterator<char>()};
  if (file.bad()) throw BmpError("cannot read BMP file " + path);
  try {
    return DecodeBmp(bytes);
  } catch (const BmpError& e) {
    throw BmpError(path + ": " + e.what());
  }
}

}  // namespace raster
