/*
 * Checks that the embedded icon bitmap, the application's window icon and the embedded .ico file
 * all show the same 32 x 32 picture. The bitmap is the reference: its own size and colours are
 * tested first, then the other two are turned into ARGB32 images and compared with it pixel by
 * pixel. The background colour of the bitmap must come out transparent and everything else opaque.
 * The .ico file is also checked byte by byte, which needs no image reader.
 */
#include "platform/AppIcon.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <set>
#include <string>

#include "platform/BitmapResource.h"

namespace {

using raster::Bitmap;
using raster::Rgb;

// The classic 16-colour VGA palette.
const raster::Pixel kVga[16] = {
    Rgb(0, 0, 0),       Rgb(128, 0, 0),   Rgb(0, 128, 0),   Rgb(128, 128, 0),
    Rgb(0, 0, 128),     Rgb(128, 0, 128), Rgb(0, 128, 128), Rgb(192, 192, 192),
    Rgb(128, 128, 128), Rgb(255, 0, 0),   Rgb(0, 255, 0),   Rgb(255, 255, 0),
    Rgb(0, 0, 255),     Rgb(255, 0, 255), Rgb(0, 255, 255), Rgb(255, 255, 255)};

Bitmap IconPicture() { return LoadEmbeddedBitmap(QStringLiteral(":/resources/icon/MAINICON.bmp")); }

// Where `image` differs from the picture with its background transparent, or "".
std::string Mismatch(const QImage& image, const Bitmap& picture) {
  // Comparing sizes first keeps the pixel reads below inside both pictures.
  if (image.size() != QSize(picture.Width(), picture.Height())) return "size differs";
  const raster::Pixel key = picture.TransparentColor();
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const QRgb shown = image.pixel(x, y);
      const raster::Pixel p = picture.PixelAt(x, y);
      // For a background pixel only alpha 0 counts and its colour is ignored. Any other pixel
      // needs alpha 255 and the same colour once the alpha bits are masked off.
      const bool ok =
          p == key ? qAlpha(shown) == 0 : qAlpha(shown) == 255 && (shown & raster::kRgbMask) == p;
      if (!ok)
        return "at (" + std::to_string(x) + ", " + std::to_string(y) +
               "): " + QString::number(shown, 16).toStdString();
    }
  // An empty string means a full match. Returning text instead of a bool lets a failed test print
  // the first differing place and its colour.
  return {};
}

TEST(AppIconTest, PictureIs32By32InTheVgaColours) {
  const Bitmap picture = IconPicture();
  ASSERT_EQ(picture.Width(), 32);
  ASSERT_EQ(picture.Height(), 32);
  std::set<raster::Pixel> used;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const raster::Pixel p = picture.PixelAt(x, y);
      EXPECT_NE(std::find(std::begin(kVga), std::end(kVga), p), std::end(kVga))
          << "pixel (" << x << ", " << y << ") " << std::hex << p << " is not a VGA colour";
      used.insert(p);
    }
  EXPECT_GE(used.size(), 3u) << "background and at least two colours of a picture";
  // CountNot gives the pixels that differ from the background, so 1024 minus that is the
  // background itself. It must lie between 1 and 511 pixels.
  const long long background = 32 * 32 - picture.CountNot(picture.TransparentColor());
  EXPECT_GT(background, 0);
  EXPECT_LT(background, 32 * 32 / 2) << "the picture hardly fills the icon";
}

TEST(AppIconTest, WindowIconShowsThePictureWithoutItsBackground) {
  const QIcon icon = ApplicationIcon();
  ASSERT_FALSE(icon.isNull());
  // The explicit pixel ratio of 1.0 keeps the result at 32 x 32 on scaled screens, and ARGB32
  // stores colours not multiplied by alpha.
  const QImage image =
      icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(Mismatch(image, IconPicture()), "");
}

// The icon file: one 32 x 32 image of 4 bits (16 colours) with the VGA palette, which Qt's icon
// reader turns into the same picture with the same transparent background.
TEST(AppIconTest, IcoFileHoldsOne16ColourImageOfThePicture) {
  QFile file(QStringLiteral(":/resources/icon/MAINICON.ico"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray ico = file.readAll();
  // The parts are a 6-byte header, a 16-byte entry, a 40-byte image header, 16 palette entries of
  // 4 bytes, 32 colour rows of 16 bytes and 32 mask rows of 4 bytes: 766 bytes in all. Stopping on
  // another size keeps the fixed offsets below in range.
  ASSERT_EQ(ico.size(), 6 + 16 + 40 + 64 + 32 * 16 + 32 * 4);
  // The cast keeps bytes above 127 from turning negative where char is signed.
  auto u8 = [&](int at) { return static_cast<unsigned char>(ico[at]); };
  auto u16 = [&](int at) { return u8(at) | u8(at + 1) << 8; };
  EXPECT_EQ(u16(2), 1) << "not an icon";
  EXPECT_EQ(u16(4), 1) << "one image";
  EXPECT_EQ(u8(6), 32);
  EXPECT_EQ(u8(7), 32);
  EXPECT_EQ(u8(8), 16) << "colour count";
  EXPECT_EQ(u16(12), 4) << "bits per pixel in the entry";
  // The image header follows the first 6 + 16 = 22 bytes, and its bit count lies 14 bytes into it.
  EXPECT_EQ(u16(22 + 14), 4) << "bits per pixel in the image";
  // The palette starts at 22 + 40 = 62. Each entry is stored as blue, green, red and a spare byte,
  // so red is read from offset 2 and blue from offset 0.
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(Rgb(u8(62 + 4 * i + 2), u8(62 + 4 * i + 1), u8(62 + 4 * i)), kVga[i])
        << "palette entry " << i;

  // The reader is an optional Qt plugin. The byte checks above have already run, so only the
  // decoding part is skipped.
  if (!QImageReader::supportedImageFormats().contains("ico"))
    GTEST_SKIP() << "Qt's icon reader is not installed";
  QImage image;
  ASSERT_TRUE(image.loadFromData(ico, "ICO"));
  EXPECT_EQ(Mismatch(image.convertToFormat(QImage::Format_ARGB32), IconPicture()), "");
}

}  // namespace
