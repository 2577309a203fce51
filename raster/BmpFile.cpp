/*
 * Converts bitmaps to and from uncompressed 24-bit BMP data, in memory or through a file.
 * EncodeBmp writes the headers and then the rows bottom first, while DecodeBmp checks the header
 * fields against the bytes present before it allocates a bitmap, and accepts either row order. The
 * little-endian helpers serve both directions. The file functions wrap these two, and the format
 * and stream failures they detect are reported as BmpError.
 */
#include "raster/BmpFile.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace raster {

namespace {

// The writer puts the pixels straight after the two headers, since 24-bit pixels need no colour
// table.
constexpr int kPixelDataOffset = kBmpFileHeaderSize + kBmpInfoHeaderSize;
constexpr std::uint32_t kBiRgb = 0;

// Bytes of one 24-bit row, padded to a multiple of 4.
constexpr std::int64_t RowStride(std::int64_t width) { return (width * 3 + 3) / 4 * 4; }

// Writes the low byte first whatever the machine's own byte order; bits above the low 16 are
// dropped.
void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

// Does no bounds check of its own: the caller must ensure that both bytes exist. DecodeBmp does so
// by testing the length before its first read.
std::uint32_t GetU16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8;
}

std::uint32_t GetU32(std::span<const std::uint8_t> b, std::size_t at) {
  return GetU16(b, at) | GetU16(b, at + 2) << 16;
}

// Brings back the sign of the stored size fields: 0xFFFFFFF6 becomes -10, which as a height means
// ten rows stored top-down.
std::int32_t GetI32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::int32_t>(GetU32(b, at));
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Bitmap& bitmap) {
  if (bitmap.IsEmpty()) throw BmpError("cannot write an empty bitmap as a BMP file");
  // A row 5 pixels wide has 15 bytes and takes 16 in the file; one 4 pixels wide has 12 and needs
  // no padding.
  const std::int64_t stride = RowStride(bitmap.Width());
  const std::int64_t imageSize = stride * bitmap.Height();
  // The file stores its total size in 32 bits. The sum is done in 64 bits, so it can be compared
  // before it is narrowed.
  if (kPixelDataOffset + imageSize > 0xFFFFFFFFLL) throw BmpError("bitmap too large for BMP");

  std::vector<std::uint8_t> out;
  // Reserves the exact final size, so the pushes below never reallocate.
  out.reserve(static_cast<std::size_t>(kPixelDataOffset + imageSize));
  // File header.
  out.push_back('B');
  out.push_back('M');
  PutU32(out, static_cast<std::uint32_t>(kPixelDataOffset + imageSize));
  PutU32(out, 0);  // two reserved words
  PutU32(out, kPixelDataOffset);
  // Information header.
  PutU32(out, kBmpInfoHeaderSize);
  PutU32(out, static_cast<std::uint32_t>(bitmap.Width()));
  PutU32(out, static_cast<std::uint32_t>(bitmap.Height()));  // positive: bottom-up
  PutU16(out, 1);                                            // planes
  PutU16(out, 24);                                           // bits per pixel
  PutU32(out, kBiRgb);
  PutU32(out, static_cast<std::uint32_t>(imageSize));
  PutU32(out, kBmpPixelsPerMetre);
  PutU32(out, kBmpPixelsPerMetre);
  PutU32(out, 0);  // colours used
  PutU32(out, 0);  // important colours
  // Pixels, bottom row first.
  const std::size_t padding = static_cast<std::size_t>(stride - bitmap.Width() * 3);
  for (int y = bitmap.Height() - 1; y >= 0; --y) {
    const Pixel* row = bitmap.Row(y);
    for (int x = 0; x < bitmap.Width(); ++x) {
      // BMP stores blue, green, red: pixel 0x0A246A becomes the bytes 6A 24 0A.
      out.push_back(static_cast<std::uint8_t>(BlueOf(row[x])));
      out.push_back(static_cast<std::uint8_t>(GreenOf(row[x])));
      out.push_back(static_cast<std::uint8_t>(RedOf(row[x])));
    }
    out.insert(out.end(), padding, 0);
  }
  return out;
}

Bitmap DecodeBmp(std::span<const std::uint8_t> bytes) {
  // Covers every fixed header offset read below, and also keeps the subtraction in the
  // information-size check from wrapping.
  if (bytes.size() < static_cast<std::size_t>(kPixelDataOffset)) {
    throw BmpError("BMP data too short for its headers: " + std::to_string(bytes.size()) +
                   " bytes");
  }
  if (bytes[0] != 'B' || bytes[1] != 'M') throw BmpError("not a BMP file: no \"BM\" signature");
  const std::uint32_t dataOffset = GetU32(bytes, 10);
  const std::uint32_t infoSize = GetU32(bytes, 14);
  // Longer information headers are accepted. Only their leading fields are read, and the pixels
  // are found through the data offset instead of a fixed position.
  if (infoSize < kBmpInfoHeaderSize || infoSize > bytes.size() - kBmpFileHeaderSize) {
    throw BmpError("BMP information header of unsupported or impossible size " +
                   std::to_string(infoSize));
  }
  const std::int64_t width = GetI32(bytes, 18);
  const std::int64_t signedHeight = GetI32(bytes, 22);
  const std::uint32_t bitsPerPixel = GetU16(bytes, 28);
  const std::uint32_t compression = GetU32(bytes, 30);
  if (bitsPerPixel != 24) {
    throw BmpError("BMP with " + std::to_string(bitsPerPixel) +
                   " bits per pixel; only 24 are supported");
  }
  if (compression != kBiRgb) throw BmpError("compressed BMP is not supported");
  // A negative height is legal and marks top-down rows, so only 0 is refused; a width has no such
  // meaning and must be positive.
  if (width <= 0 || signedHeight == 0) {
    throw BmpError("BMP of impossible size " + std::to_string(width) + " x " +
                   std::to_string(signedHeight));
  }
  const bool bottomUp = signedHeight > 0;
  // The height was widened to 64 bits first, because the lowest 32-bit value has no positive
  // 32-bit counterpart.
  const std::int64_t height = std::llabs(signedHeight);
  const std::int64_t stride = RowStride(width);
  // An offset equal to the file size passes here but leaves no pixel bytes, so the length test
  // below refuses it.
  if (dataOffset < kBmpFileHeaderSize + infoSize || dataOffset > bytes.size()) {
    throw BmpError("BMP pixel data offset " + std::to_string(dataOffset) +
                   " lies outside the file");
  }
  // Every row but the last needs its padding too. Divided rather than multiplied, so that no size
  // from the header can overflow.
  const std::int64_t present = static_cast<std::int64_t>(bytes.size() - dataOffset);
  // The first test keeps the second's numerator from going negative. For 5 x 3 pixels the stride
  // is 16 and 15 + 2 * 16 = 47 bytes are needed: 47 gives 32 / 16 = 2 and passes, while 46 gives
  // 31 / 16 = 1 and is refused.
  if (width * 3 > present || height - 1 > (present - width * 3) / stride) {
    throw BmpError("BMP truncated: " + std::to_string(width) + " x " + std::to_string(height) +
                   " pixels need more than the " + std::to_string(present) +
                   " bytes of pixel data present");
  }

  Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
  for (std::int64_t fileRow = 0; fileRow < height; ++fileRow) {
    const std::uint8_t* src = bytes.data() + dataOffset + fileRow * stride;
    // In a bottom-up file of 3 rows, file row 0 lands in bitmap row 2; a top-down file keeps its
    // order.
    Pixel* row = bitmap.Row(static_cast<int>(bottomUp ? height - 1 - fileRow : fileRow));
    for (std::int64_t x = 0; x < width; ++x, src += 3) row[x] = Rgb(src[2], src[1], src[0]);
  }
  return bitmap;
}

void WriteBmpFile(const std::string& path, const Bitmap& bitmap) {
  // Encoding comes before the file is opened, so a bitmap that cannot be encoded throws without
  // truncating an existing file.
  const std::vector<std::uint8_t> bytes = EncodeBmp(bitmap);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) throw BmpError("cannot create BMP file " + path);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so the check has to follow it to notice a write that fails
  // only then.
  file.close();
  if (!file) throw BmpError("cannot write BMP file " + path);
}

Bitmap ReadBmpFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw BmpError("cannot open BMP file " + path);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                        std::istreambuf_iterator<char>()};
  if (file.bad()) throw BmpError("cannot read BMP file " + path);
  try {
    return DecodeBmp(bytes);
  } catch (const BmpError& e) {
    // DecodeBmp knows only bytes, so the path is added to its message here; other exceptions pass
    // through unchanged.
    throw BmpError(path + ": " + e.what());
  }
}

}  // namespace raster
