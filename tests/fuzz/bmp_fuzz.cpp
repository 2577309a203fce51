// libFuzzer target of the bitmap reader: any bytes must give a bitmap or a BmpError, never a crash,
// an overlong read or an allocation beyond what the data can fill. A bitmap that was read must
// write out and read back to the same pixels, and write out again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "raster/BmpFile.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  raster::Bitmap bitmap;
  try {
    bitmap = raster::DecodeBmp(std::span(data, size));
  } catch (const raster::BmpError&) {
    return 0;
  }
  if (bitmap.IsEmpty()) Fail("an empty bitmap was read without an error");
  // 24 bits a pixel: a bitmap never has more pixels than the data has bytes for.
  if (static_cast<std::size_t>(bitmap.Width()) * bitmap.Height() * 3 > size) {
    Fail("more pixels than the data holds");
  }
  const std::vector<std::uint8_t> file = raster::EncodeBmp(bitmap);
  raster::Bitmap back;
  try {
    back = raster::DecodeBmp(file);
  } catch (const raster::BmpError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    Fail("a written bitmap does not read back");
  }
  if (!(back == bitmap)) Fail("round trip changes the pixels");
  if (raster::EncodeBmp(back) != file) Fail("writing again gives other bytes");
  return 0;
}
