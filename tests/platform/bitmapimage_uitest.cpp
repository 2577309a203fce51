/*
 * Converts bitmaps to Qt images and back and checks that no colour changes on the way. The tests
 * share one small sample picture, which goes through the plain conversion in both directions and
 * through the masked one, where a single colour becomes transparent. Empty bitmaps and null images
 * stand for each other.
 */
#include "platform/BitmapImage.h"

#include <gtest/gtest.h>

#include <utility>

#include "support/BitmapText.h"

namespace {

// A 5 x 3 bitmap with one pixel per channel extreme, grey values and white.
raster::Bitmap Sample() {
  // Eight of the 15 pixels are set below; the other seven stay white, the colour the mask test
  // makes transparent.
  raster::Bitmap b(5, 3, raster::Rgb(255, 255, 255));
  const raster::Pixel values[] = {raster::Rgb(0, 0, 0),      raster::Rgb(255, 0, 0),
                                  raster::Rgb(0, 255, 0),    raster::Rgb(0, 0, 255),
                                  raster::Rgb(1, 2, 3),      raster::Rgb(127, 127, 0),
                                  raster::Rgb(191, 191, 64), raster::Rgb(254, 255, 1)};
  int i = 0;
  for (raster::Pixel p : values) {
    // Fills row by row: the seventh value, i = 6, lands at x = 1, y = 1.
    b.SetPixel(i % 5, i / 5, p);
    ++i;
  }
  return b;
}

TEST(BitmapImage, RoundTripKeepsEveryPixelExactly) {
  const raster::Bitmap original = Sample();
  const QImage image = ToQImage(original);
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      EXPECT_EQ(qAlpha(image.pixel(x, y)), 255) << "at " << x << "," << y;
  const raster::Bitmap back = FromQImage(image);
  EXPECT_TRUE(back == original) << testsupport::BitmapDiff(original, back);
}

TEST(BitmapImage, EmptyAndNullMapToEachOther) {
  EXPECT_TRUE(ToQImage(raster::Bitmap()).isNull());
  EXPECT_TRUE(ToMaskedQImage(raster::Bitmap(), 0).isNull());
  EXPECT_TRUE(FromQImage(QImage()).IsEmpty());
}

TEST(BitmapImage, MaskedImageIsEitherFullyTransparentOrOpaque) {
  const raster::Bitmap original = Sample();
  const raster::Pixel transparent = raster::Rgb(255, 255, 255);
  const QImage image = ToMaskedQImage(original, transparent);
  ASSERT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < original.Height(); ++y)
    for (int x = 0; x < original.Width(); ++x) {
      const QRgb q = image.pixel(x, y);
      const raster::Pixel p = original.PixelAt(x, y);
      if (p == transparent) {
        EXPECT_EQ(qAlpha(q), 0) << "at " << x << "," << y;
      } else {
        EXPECT_EQ(qAlpha(q), 255) << "at " << x << "," << y;
        // Premultiplying by an alpha of 255 changes nothing, so the low 24 bits must equal the
        // source pixel exactly.
        EXPECT_EQ(q & 0xFFFFFFu, p) << "at " << x << "," << y;
      }
    }
}

TEST(BitmapImage, MaskedImageOfAnUnneededBitmapEqualsTheOneOfACopy) {
  const raster::Bitmap original = Sample();
  const raster::Pixel transparent = original.PixelAt(0, 0);
  raster::Bitmap given = original;
  const QImage taken = ToMaskedQImage(std::move(given), transparent);
  // The rvalue call empties its argument, so the comparison below has to start from original.
  EXPECT_TRUE(given.IsEmpty()) << "its pixels went into the image";  // NOLINT: moved from
  EXPECT_EQ(taken, ToMaskedQImage(original, transparent));
}

TEST(BitmapImage, FromQImageDropsAlphaOfOtherFormats) {
  QImage image(2, 1, QImage::Format_ARGB32);
  image.setPixel(0, 0, qRgba(10, 20, 30, 255));
  image.setPixel(1, 0, qRgba(40, 50, 60, 255));
  // RGB888 packs three bytes to a pixel and pads rows to four: two pixels take 6 bytes in a row of
  // 8. Reading it as 32-bit pixels would give wrong colours.
  const QImage other = image.convertToFormat(QImage::Format_RGB888);
  const raster::Bitmap b = FromQImage(other);
  EXPECT_EQ(b.PixelAt(0, 0), raster::Rgb(10, 20, 30));
  EXPECT_EQ(b.PixelAt(1, 0), raster::Rgb(40, 50, 60));
}

}  // namespace
