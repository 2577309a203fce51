/*
 * Checks what a Bitmap holds after it is made, copied, moved from, released or resized. Contents
 * are judged mainly by CountNot, which must return 0 when no pixel differs from the given colour,
 * and by ==. The tests share no state. Those that empty a bitmap then call SetSize on it, to show
 * that it can hold pixels again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "raster/Bitmap.h"

namespace {

using raster::Bitmap;
using raster::Pixel;
using raster::TransparentMode;

// Sizes and fills a new bitmap is made with, and what it must hold.
struct MadeCase {
  int width, height;
  Pixel fill;
  int want_width, want_height;
  Pixel want_pixel;  // every pixel; the top byte of the fill is dropped
};

TEST(BitmapStorage, NewBitmapsHoldTheirFillEverywhere) {
  // The -5 x 7 case must come out as 0 x 0: one negative side clears the other side too.
  const MadeCase cases[] = {
      {501, 434, 0, 501, 434, 0},
      {3, 2, 0x00123456u, 3, 2, 0x00123456u},
      {4, 4, 0xff00ff00u, 4, 4, 0x0000ff00u},
      {-5, 7, 0x00ffffffu, 0, 7, 0},
      {0, 0, 0, 0, 0, 0},
  };
  for (const MadeCase& c : cases) {
    const Bitmap b(c.width, c.height, c.fill);
    EXPECT_EQ(b.Width(), c.want_width) << c.width << " x " << c.height;
    EXPECT_EQ(b.Height(), c.want_height) << c.width << " x " << c.height;
    // An empty bitmap has no pixels to count, so for those cases the size checks above carry the
    // test.
    EXPECT_EQ(b.CountNot(c.want_pixel), 0) << c.width << " x " << c.height;
  }
}

TEST(BitmapStorage, ACopyIsEqualAndIndependent) {
  Bitmap a(5, 4, 0x00102030u);
  a.SetPixel(2, 3, 0x00ffffffu);
  a.SetTransparent(true);
  a.SetTransparentColor(0x00ffffffu);
  Bitmap b(a);
  EXPECT_EQ(a, b);
  EXPECT_TRUE(b.Transparent());
  EXPECT_EQ(b.GetTransparentMode(), TransparentMode::Fixed);
  EXPECT_EQ(b.TransparentColor(), 0x00ffffffu);
  // If the two shared their pixels, this write would change a as well and they would still compare
  // equal.
  b.SetPixel(0, 0, 0);
  EXPECT_FALSE(a == b);
  EXPECT_EQ(a.PixelAt(0, 0), 0x00102030u);

  Bitmap c(1, 1);
  c = a;
  EXPECT_EQ(c, a);
  c = c;  // NOLINT: a copy onto itself keeps the pixels
  EXPECT_EQ(c, a);
}

TEST(BitmapStorage, AMovedFromBitmapIsEmptyAndUsable) {
  Bitmap a(6, 2, 0x00abcdefu);
  const Bitmap copy = a;
  Bitmap b(std::move(a));
  EXPECT_EQ(b, copy);
  EXPECT_TRUE(a.IsEmpty());  // NOLINT: moved-from state is part of the contract
  EXPECT_EQ(a.PixelAt(0, 0), 0);
  a.SetSize(2, 2, 0x00010101u);
  EXPECT_EQ(a.CountNot(0x00010101u), 0);
  Bitmap c;
  c = std::move(b);
  EXPECT_EQ(c, copy);
}

TEST(BitmapStorage, ReleasedPixelsAreTheCallersAndLeaveTheBitmapEmpty) {
  Bitmap a(3, 2, 0x00abcdefu);
  a.SetPixel(2, 1, 0x00000001u);
  Pixel* pixels = a.ReleasePixels();
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(pixels[0], 0x00abcdefu);
  // Pixel (2, 1) in rows of 3 is at 1 * 3 + 2 = 5, so no padding lies between rows.
  EXPECT_EQ(pixels[5], 0x00000001u) << "rows in order, the last pixel last";
  std::free(pixels);
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_EQ(a.PixelAt(0, 0), 0);
  a.SetSize(1, 1, 0x00020202u);
  EXPECT_EQ(a.CountNot(0x00020202u), 0) << "the bitmap is usable again";
  EXPECT_EQ(Bitmap().ReleasePixels(), nullptr);
}

TEST(BitmapStorage, SetSizeDropsTheOldPixels) {
  Bitmap a(3, 3, 0x00ffffffu);
  a.SetSize(4, 2);
  EXPECT_EQ(a.Width(), 4);
  EXPECT_EQ(a.Height(), 2);
  EXPECT_EQ(a.CountNot(0), 0);
  EXPECT_TRUE(Bitmap(0, 3) == Bitmap(0, 3));
  // Both hold six pixels of the same default fill, so only the dimensions tell them apart.
  EXPECT_FALSE(Bitmap(2, 3) == Bitmap(3, 2));
}

}  // namespace
