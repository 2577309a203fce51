// Resources embedded into the program: lookup by type and name without regard to case, names that
// must find nothing, and the generated target pictures and sounds as they are embedded.
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "logic/TargetTable.h"
#include "raster/BmpFile.h"

namespace {

// The span only points into data and owns nothing, so the byte array must outlive it.
std::span<const std::uint8_t> Bytes(const QByteArray& data) {
  return {reinterpret_cast<const std::uint8_t*>(data.constData()),
          static_cast<std::size_t>(data.size())};
}

TEST(FindResourceTest, EveryTargetPictureIsFoundInAnyCaseWithItsSize) {
  for (const figuron::TargetPicture& target : figuron::TargetTable) {
    // Names are made of the task digit and the variant digit: task 1, variant 1 gives 11, and so
    // "TEST11".
    const QString digits = QString::number(target.task * 10 + target.variant);
    for (const QString& name : {"TEST" + digits, "test" + digits, "Test" + digits}) {
      SCOPED_TRACE(name.toStdString());
      const std::optional<QByteArray> file = FindResource("BITMAP", name);
      ASSERT_TRUE(file.has_value());
      // Decoding the file shows that the name leads to the right picture, not merely to some data.
      const raster::Bitmap bitmap = raster::DecodeBmp(Bytes(*file));
      EXPECT_EQ(bitmap.Width(), target.width);
      EXPECT_EQ(bitmap.Height(), target.height);
    }
  }
}

TEST(FindResourceTest, EverySoundIsFoundInAnyCase) {
  for (const char* name : {"SOUND1", "Sound2", "sound3", "sOuNd1"}) {
    const std::optional<QByteArray> file = FindResource("SOUND", name);
    ASSERT_TRUE(file.has_value()) << name;
    EXPECT_TRUE(file->startsWith("RIFF")) << name;
  }
  EXPECT_TRUE(FindResource("sound", "Sound2").has_value()) << "the type, too, ignores case";
}

struct MissingCase {
  const char* type;
  const char* name;
};

class MissingResourceTest : public testing::TestWithParam<MissingCase> {};

TEST_P(MissingResourceTest, FindsNothing) {
  EXPECT_FALSE(FindResource(GetParam().type, GetParam().name).has_value())
      << GetParam().type << " \"" << GetParam().name << "\"";
}

// The rows cover numbers outside the table, names asked for under the wrong type, file endings,
// stray spaces, a wildcard, relative and full resource paths, and Cyrillic letters that look like
// the Latin ones. Only the bare name under its own type may match.
INSTANTIATE_TEST_SUITE_P(
    UnknownAndMaliciousNames, MissingResourceTest,
    testing::Values(MissingCase{"BITMAP", ""}, MissingCase{"BITMAP", "TEST10"},
                    MissingCase{"BITMAP", "TEST56"}, MissingCase{"SOUND", "SOUND4"},
                    MissingCase{"SOUND", "SOUND"}, MissingCase{"SOUND", "TEST11"},
                    MissingCase{"BITMAP", "SOUND2"}, MissingCase{"ICON", "TEST11"},
                    MissingCase{"", "TEST11"}, MissingCase{"BITMAP", "../x"},
                    MissingCase{"BITMAP", "TEST11.bmp/.."}, MissingCase{"BITMAP", "TEST11.bmp"},
                    MissingCase{"BITMAP", "TEST11/"}, MissingCase{"BITMAP", " TEST11"},
                    MissingCase{"BITMAP", "TEST11 "}, MissingCase{"BITMAP", "TEST*"},
                    MissingCase{"SOUND", "../sound/SOUND2"},
                    MissingCase{"BITMAP", ":/resources/bitmap/TEST11.bmp"},
                    MissingCase{"BITMAP", "ТЕСТ11"}));

// The sounds as embedded, read chunk by chunk: RIFF WAVE with "fmt " (PCM, 22050 Hz, mono, 8 bits),
// "fact" and "data" of the stated length, and samples that are audible but never clipped.
struct WaveCase {
  const char* name;
  std::uint32_t dataLength;
};

class EmbeddedSoundTest : public testing::TestWithParam<WaveCase> {};

std::uint32_t U32(const QByteArray& bytes, qsizetype at) {
  std::uint32_t value = 0;
  // Little-endian: the highest byte is taken first and shifted up, so 22 56 00 00 (hex) gives
  // 0x5622 = 22050. The cast to an unsigned byte keeps values above 127 from being sign-extended
  // where char is signed.
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes.at(at + i));
  return value;
}

std::uint16_t U16(const QByteArray& bytes, qsizetype at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes.at(at)) |
                                    static_cast<std::uint8_t>(bytes.at(at + 1)) << 8);
}

TEST_P(EmbeddedSoundTest, IsAnEightBitMonoWaveOfItsLength) {
  const std::optional<QByteArray> found = FindResource("SOUND", GetParam().name);
  ASSERT_TRUE(found.has_value());
  const QByteArray& file = *found;
  // The header takes 12 bytes; a shorter file must stop here, before bytes are read by position.
  ASSERT_GE(file.size(), 12);
  EXPECT_EQ(file.left(4), "RIFF");
  // The RIFF size leaves out its own tag and length field, 8 bytes together.
  EXPECT_EQ(U32(file, 4), file.size() - 8) << "RIFF size";
  EXPECT_EQ(file.mid(8, 4), "WAVE");

  std::string order;
  qsizetype fmt = -1, fact = -1, data = -1;
  // Goes on only while a whole 8-byte chunk header is left.
  for (qsizetype at = 12; at + 8 <= file.size();) {
    const QByteArray tag = file.mid(at, 4);
    const std::uint32_t size = U32(file, at + 4);
    // Stops the test before a wrong length can lead the later reads past the end.
    ASSERT_LE(at + 8 + size, file.size()) << tag.constData() << " runs past the end";
    order += tag.toStdString() + ";";
    if (tag == "fmt ") fmt = at + 8;
    if (tag == "fact") fact = at + 8;
    // Keeps the start of the chunk header, unlike fmt and fact, which point at the contents: the
    // length is read at data + 4 and the samples at data + 8.
    if (tag == "data") data = at;
    // Chunks begin at even offsets, so an odd length is followed by a padding byte. The 30977
    // bytes of SOUND3 move at on by 8 + 30977 + 1 = 30986.
    at += 8 + size + size % 2;
  }
  EXPECT_EQ(order, "fmt ;fact;data;");
  ASSERT_TRUE(fmt >= 0 && fact >= 0 && data >= 0);

  EXPECT_EQ(U16(file, fmt), 1) << "PCM";
  EXPECT_EQ(U16(file, fmt + 2), 1) << "channels";
  EXPECT_EQ(U32(file, fmt + 4), 22050u) << "sample rate";
  EXPECT_EQ(U32(file, fmt + 8), 22050u) << "bytes per second";
  EXPECT_EQ(U16(file, fmt + 12), 1) << "block align";
  EXPECT_EQ(U16(file, fmt + 14), 8) << "bits per sample";
  // With one channel of one byte per sample, the sample count equals the data length in bytes.
  EXPECT_EQ(U32(file, fact), GetParam().dataLength) << "fact: sample count";
  ASSERT_EQ(U32(file, data + 4), GetParam().dataLength) << "data length";

  const QByteArray samples = file.mid(data + 8, GetParam().dataLength);
  int loudest = 0;
  for (char c : samples) {
    // Eight-bit PCM is unsigned with silence at 128. The extremes 0 and 255 count as clipped, and
    // loudness is the distance from 128.
    const int sample = static_cast<std::uint8_t>(c);
    ASSERT_TRUE(sample > 0 && sample < 255) << "clipped sample " << sample;
    loudest = std::max(loudest, std::abs(sample - 128));
  }
  EXPECT_GT(loudest, 40) << "the sound is (nearly) silent";
  // Starting and ending at silence keeps the sound from clicking.
  EXPECT_NEAR(static_cast<std::uint8_t>(samples.front()), 128, 2);
  EXPECT_NEAR(static_cast<std::uint8_t>(samples.back()), 128, 2);
}

// The last argument names each case after its sound, so a failure shows SOUND2 and not an index.
INSTANTIATE_TEST_SUITE_P(Sounds, EmbeddedSoundTest,
                         testing::Values(WaveCase{"SOUND1", 3396}, WaveCase{"SOUND2", 28770},
                                         WaveCase{"SOUND3", 30977}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
