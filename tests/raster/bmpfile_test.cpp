// Bitmap files: the exact layout written, round trips, and clear errors for damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "raster/BmpFile.h"
#include "support/BitmapText.h"

namespace raster {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads four bytes, lowest first, without a bounds check, so at + 3 must lie inside b. The top
// byte is cast before its shift because it would otherwise be promoted to a signed int, which a
// value of 0x80 or more shifted by 24 does not fit.
std::uint32_t U32(const Bytes& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint32_t U16(const Bytes& b, std::size_t at) { return b[at] | b[at + 1] << 8; }
void SetU32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void SetU16(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// The message of the BmpError that `f` throws, or "(no error)".
std::string BmpErrorOf(const std::function<void()>& f) {
  // Only BmpError is caught. Another exception, such as a failed allocation for a huge size,
  // escapes and fails the test instead of passing as a clear error.
  try {
    f();
  } catch (const BmpError& e) {
    return e.what();
  }
  return "(no error)";
}

bool Mentions(const std::string& message, const std::string& part) {
  return message.find(part) != std::string::npos;
}

// Every pixel different, with all three channels in use.
Bitmap Pattern(int width, int height) {
  Bitmap bitmap(width, height);
  // Each channel has its own formula, so swapped axes or channels show up: (2, 1) gives 81, 32, 5
  // but (1, 2) gives 41, 62, 5.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bitmap.SetPixel(x, y, Rgb(x * 40 + 1, y * 30 + 2, x * y + 3));
  return bitmap;
}

TEST(EncodeBmp, WritesA24BitBottomUpDib) {
  const Bitmap bitmap = Pattern(3, 2);  // 9 bytes a row, padded to 12
  const Bytes b = EncodeBmp(bitmap);
  // 54 bytes of headers and two padded rows of 12 make 78, the value also expected in the size
  // field at offset 2.
  ASSERT_EQ(b.size(), 54u + 2 * 12);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  const std::pair<std::size_t, std::uint32_t> fields[] = {
      {2, 78}, {6, 0},   {10, 54},   {14, 40},   {18, 3}, {22, 2},
      {30, 0}, {34, 24}, {38, 3780}, {42, 3780}, {46, 0}, {50, 0}};
  for (auto [offset, value] : fields) EXPECT_EQ(U32(b, offset), value) << "field at " << offset;
  EXPECT_EQ(U16(b, 26), 1u) << "planes";
  EXPECT_EQ(U16(b, 28), 24u) << "bits per pixel";
  // The first stored row is the bottom one, blue first; padding bytes are zero.
  const Pixel p = bitmap.PixelAt(0, 1);
  EXPECT_EQ(b[54], BlueOf(p));
  EXPECT_EQ(b[55], GreenOf(p));
  EXPECT_EQ(b[56], RedOf(p));
  // The 9 pixel bytes of the first stored row fill 54 to 62, which leaves 63 to 65 as padding.
  for (int i = 63; i < 66; ++i) EXPECT_EQ(b[i], 0) << "padding byte " << i - 54;
  const Pixel q = bitmap.PixelAt(2, 0);
  // The second stored row starts at 54 + 12 = 66, and its third pixel lies 2 * 3 = 6 bytes further
  // on.
  EXPECT_EQ(b[66 + 6], BlueOf(q));
  EXPECT_EQ(b[66 + 8], RedOf(q));
}

TEST(EncodeBmp, RejectsAnEmptyBitmap) { EXPECT_THROW(EncodeBmp(Bitmap()), BmpError); }

TEST(DecodeBmp, RoundTripsEveryRowPadding) {
  // Widths 1, 2, 3 and 4 need 1, 2, 3 and 0 padding bytes, which covers each possible remainder.
  for (auto [w, h] : {std::pair{1, 1}, {2, 3}, {3, 2}, {4, 1}, {5, 7}, {418, 217}}) {
    const Bitmap bitmap = Pattern(w, h);
    const Bitmap back = DecodeBmp(EncodeBmp(bitmap));
    EXPECT_EQ(back, bitmap) << w << " x " << h << "\n" << testsupport::BitmapDiff(bitmap, back);
  }
}

TEST(DecodeBmp, ReadsTopDownRows) {
  const Bitmap bitmap = Pattern(5, 3);
  Bytes b = EncodeBmp(bitmap);
  // A negative height marks the rows as stored from the top down.
  SetU32(b, 22, static_cast<std::uint32_t>(-3));
  const std::size_t stride = 16;
  // With three rows, swapping the first and last reverses their order, since the middle one stays
  // in place. The stride of 16 is 5 * 3 = 15 bytes plus one of padding.
  for (std::size_t i = 0; i < stride; ++i) std::swap(b[54 + i], b[54 + 2 * stride + i]);
  EXPECT_EQ(DecodeBmp(b), bitmap);
}

// Damaged or foreign files throw BmpError with a message that says what is wrong, without
// allocating for sizes the data cannot hold.
TEST(DecodeBmp, RejectsDamagedFiles) {
  struct Case {
    const char* name;
    std::function<void(Bytes&)> damage;
    const char* message;
  };
  // The undamaged 5 x 4 file has 54 + 4 * 16 = 118 bytes and ends in one padding byte. "last pixel
  // cut" therefore drops two bytes, as dropping one would lose only padding. The most negative
  // height is listed apart from the huge one because its sign cannot be flipped within 32 bits.
  const Case cases[] = {
      {"empty", [](Bytes& b) { b.clear(); }, "too short"},
      {"headers cut", [](Bytes& b) { b.resize(53); }, "too short"},
      {"no signature", [](Bytes& b) { b[0] = 'P'; }, "signature"},
      {"core header", [](Bytes& b) { SetU32(b, 14, 12); }, "header"},
      {"header larger than file", [](Bytes& b) { SetU32(b, 14, 0xFFFFFFF0u); }, "header"},
      {"8 bits", [](Bytes& b) { SetU16(b, 28, 8); }, "bits per pixel"},
      {"32 bits", [](Bytes& b) { SetU16(b, 28, 32); }, "bits per pixel"},
      {"run-length coded", [](Bytes& b) { SetU32(b, 30, 1); }, "compressed"},
      {"zero width", [](Bytes& b) { SetU32(b, 18, 0); }, "size"},
      {"negative width", [](Bytes& b) { SetU32(b, 18, static_cast<std::uint32_t>(-4)); }, "size"},
      {"zero height", [](Bytes& b) { SetU32(b, 22, 0); }, "size"},
      {"last pixel cut", [](Bytes& b) { b.resize(b.size() - 2); }, "truncated"},
      {"pixels cut", [](Bytes& b) { b.resize(60); }, "truncated"},
      {"huge width", [](Bytes& b) { SetU32(b, 18, 0x7FFFFFFF); }, "truncated"},
      {"huge height", [](Bytes& b) { SetU32(b, 22, 0x7FFFFFFF); }, "truncated"},
      {"most negative height", [](Bytes& b) { SetU32(b, 22, 0x80000000u); }, "truncated"},
      {"offset past the end", [](Bytes& b) { SetU32(b, 10, 0xFFFFFFFFu); }, "offset"},
      {"offset inside the headers", [](Bytes& b) { SetU32(b, 10, 20); }, "offset"},
  };
  for (const Case& c : cases) {
    // A fresh file for each case keeps one kind of damage from carrying over into the next.
    Bytes b = EncodeBmp(Pattern(5, 4));
    c.damage(b);
    const std::string message = BmpErrorOf([&] { DecodeBmp(b); });
    // When nothing is thrown the message is "(no error)", which contains none of the expected
    // words, so a file accepted by mistake fails here too.
    EXPECT_TRUE(Mentions(message, c.message))
        << c.name << ": \"" << message << "\" does not mention \"" << c.message << "\"";
  }
}

// Gives each test a folder of its own under the temporary directory, named after the test so that
// tests of this fixture do not meet in the same files. The folder is made before the test body and
// removed with its contents afterwards.
class BmpFileTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(dir_); }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }

  const std::filesystem::path dir_ =
      std::filesystem::path(::testing::TempDir()) /
      (std::string("bmpfile_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(BmpFileTest, WritesAndReadsBack) {
  const Bitmap bitmap = Pattern(7, 5);
  WriteBmpFile(Path("a.bmp"), bitmap);
  EXPECT_EQ(ReadBmpFile(Path("a.bmp")), bitmap);
}

TEST_F(BmpFileTest, ErrorsNameThePath) {
  const std::string missing = Path("missing.bmp");
  const std::string missing_error = BmpErrorOf([&] { ReadBmpFile(missing); });
  EXPECT_TRUE(Mentions(missing_error, missing)) << missing_error;

  const std::string cut = Path("cut.bmp");
  const Bytes b = EncodeBmp(Pattern(7, 5));
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is read. The 70 bytes keep the 54 of headers whole and stop inside the first
  // 24-byte row, so the error must be about the pixels.
  std::ofstream(cut, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), 70);
  const std::string cut_error = BmpErrorOf([&] { ReadBmpFile(cut); });
  EXPECT_TRUE(Mentions(cut_error, cut) && Mentions(cut_error, "truncated")) << cut_error;

  // SetUp creates only dir_, so the folders in this path do not exist and the file cannot be
  // opened.
  const std::string unwritable = Path("no/such/folder/a.bmp");
  const std::string write_error = BmpErrorOf([&] { WriteBmpFile(unwritable, Pattern(2, 2)); });
  EXPECT_TRUE(Mentions(write_error, unwritable)) << write_error;
}

}  // namespace
}  // namespace raster
