/*
 * Checks that image lists store bitmaps unchanged, leave out the mask colour when drawing and
 * refuse bad sizes and indices. Pictures are written as text, turned into bitmaps, painted through
 * a QPainter onto a red target and compared as bitmaps. Red in a result therefore marks a pixel
 * the list did not paint.
 */
#include "controls/LMDImageList.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <functional>
#include <stdexcept>

#include "platform/BitmapImage.h"
#include "support/BitmapText.h"

namespace {

using raster::Bitmap;
using raster::Pixel;
using raster::Rgb;

constexpr Pixel kWhite = Rgb(255, 255, 255);
constexpr Pixel kBlue = Rgb(0, 0, 255);
constexpr Pixel kRed = Rgb(255, 0, 0);

// Read in both directions: FromText looks up a pixel by its letter, BitmapText a letter by its
// pixel. Letters must stay unique, or a later entry would overwrite an earlier one in FromText.
const std::map<Pixel, char> kLegend = {
    {kWhite, 'w'}, {kBlue, '#'}, {kRed, 'r'}, {Rgb(0, 0, 0), '.'}};

// A bitmap drawn from text rows, one character per pixel.
Bitmap FromText(const std::vector<std::string>& rows) {
  // The first row sets the width, so there must be at least one row and the others must be no
  // shorter.
  Bitmap b(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      for (const auto& [pixel, glyph] : kLegend)
        if (glyph == rows[y][x]) b.SetPixel(x, y, pixel);
  return b;
}

// Runs `paint` on a painter over a copy of `target` and answers the result.
Bitmap PaintOnto(const Bitmap& target, const std::function<void(QPainter&)>& paint) {
  QImage image = ToQImage(target);
  {
    // The inner block ends the painter before the image is read back.
    QPainter painter(&image);
    paint(painter);
  }
  return FromQImage(image);
}

TEST(TLMDImageList, DrawLeavesOutEveryPixelOfTheMaskColour) {
  TLMDImageList list;
  list.AddList("drawnButtons", 4, 3);
  const Bitmap face = FromText({"w##w",  //
                                "#.w#",  //
                                "w##w"});
  // Add answers the index of the new image, which the calls below use.
  ASSERT_EQ(list.Add(0, face, kWhite), 0);

  // Drawn at (2, 1), the face covers x 2..5 and y 1..3, so its black pixel (1, 1) lands at (3, 2).
  // The white pixel beside it is inside the blue outline and must be left out as well, not just
  // the corners.
  const Bitmap drawn =
      PaintOnto(Bitmap(7, 5, kRed), [&](QPainter& p) { EXPECT_TRUE(list.Draw(p, 2, 1, 0, 0)); });
  const Bitmap expected = FromText({"rrrrrrr",  //
                                    "rrr##rr",  //
                                    "rr#.r#r",  //
                                    "rrr##rr",  //
                                    "rrrrrrr"});
  EXPECT_EQ(drawn, expected) << "expected:\n"
                             << testsupport::BitmapText(expected, 0, 0, 7, 5, kLegend) << "drawn:\n"
                             << testsupport::BitmapText(drawn, 0, 0, 7, 5, kLegend);

  // The stored copy keeps its mask-coloured pixels; the masked image has them fully transparent.
  EXPECT_EQ(list.Image(0, 0), face);
  const QImage& masked = list.MaskedImage(0, 0);
  EXPECT_EQ(qAlpha(masked.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(masked.pixel(1, 1)), 255);
}

TEST(TMaskedImageList, MaskColourIsPerImage) {
  // The lamp list on its own: two images masked by different colours.
  TMaskedImageList lamps(2, 1);
  // Both images have the same pixels, so the different results below can come only from the mask
  // colour given with each.
  lamps.Add(FromText({"w#"}), kWhite);
  lamps.Add(FromText({"w#"}), kBlue);
  const Bitmap first = PaintOnto(Bitmap(2, 1, kRed), [&](QPainter& p) { lamps.Draw(p, 0, 0, 0); });
  const Bitmap second = PaintOnto(Bitmap(2, 1, kRed), [&](QPainter& p) { lamps.Draw(p, 0, 0, 1); });
  EXPECT_EQ(first, FromText({"r#"}));
  EXPECT_EQ(second, FromText({"wr"}));
}

TEST(TLMDImageList, BadIndicesAndSizesAreRefused) {
  TLMDImageList list;
  list.AddList("drawnButtons", 4, 3);
  list.AddList("lamps", 2, 2);
  // List 0 now holds one image and list 1 none, which makes image 1 of list 0 the first index past
  // the end and list 2 the first missing list.
  list.Add(0, Bitmap(4, 3, kBlue), kWhite);

  struct Case {
    const char* what;
    std::function<void()> call;
    bool invalid_argument;  // otherwise std::out_of_range
  };
  // The lambdas hold the list by reference and run later, inside the EXPECT_THROW of their kind. A
  // wrong size is an invalid argument, a wrong index is out of range.
  const Case cases[] = {
      {"image wider than the list's size", [&] { list.Add(0, Bitmap(5, 3), kWhite); }, true},
      {"image of another list's size", [&] { list.Add(0, Bitmap(2, 2), kWhite); }, true},
      {"empty image", [&] { list.Add(1, Bitmap(), kWhite); }, true},
      {"list of no size", [&] { list.AddList("none", 0, 3); }, true},
      {"add to a missing list", [&] { list.Add(2, Bitmap(4, 3), kWhite); }, false},
      {"image index past the end", [&] { list.Image(0, 1); }, false},
      {"negative image index", [&] { list.MaskedImage(0, -1); }, false},
      {"negative list index", [&] { list.Image(-1, 0); }, false},
  };
  for (const Case& c : cases) {
    if (c.invalid_argument)
      EXPECT_THROW(c.call(), std::invalid_argument) << c.what;
    else
      EXPECT_THROW(c.call(), std::out_of_range) << c.what;
  }
  EXPECT_EQ(list.List(0).Count(), 1) << "a refused image must not be stored";

  // Drawing what is not there paints nothing (painting must never throw).
  const Bitmap before(6, 4, kRed);
  // The last two arguments are list and image: past the end, an empty list, a missing list and a
  // negative index. Image throws for such indices, while Draw answers false.
  const Bitmap after = PaintOnto(before, [&](QPainter& p) {
    EXPECT_FALSE(list.Draw(p, 0, 0, 0, 1));
    EXPECT_FALSE(list.Draw(p, 0, 0, 1, 0));
    EXPECT_FALSE(list.Draw(p, 0, 0, 5, 0));
    EXPECT_FALSE(list.Draw(p, 0, 0, 0, -1));
  });
  EXPECT_EQ(after, before) << testsupport::BitmapDiff(before, after);
}

}  // namespace
