// Button faces and pictograms: white transparent surround, two-tone rim, plate in the face colour.
#include <gtest/gtest.h>

#include "logic/ButtonFace.h"
#include "logic/Colors.h"
#include "logic/Pictograms.h"
#include "support/BitmapText.h"

namespace figuron {
namespace {

using raster::Bitmap;
using raster::Pixel;

constexpr FaceColors kSystem{raster::Rgb(212, 208, 200), raster::Rgb(128, 128, 128)};
constexpr Pixel kPlate = raster::Rgb(0, 255, 0);

std::string Text(const Bitmap& b) {
  return testsupport::BitmapText(b, 0, 0, b.Width(), b.Height(),
                                 {{kWhite, '.'},
                                  {kBlack, '#'},
                                  {kSystem.button_face, 'f'},
                                  {kSystem.button_shadow, 's'},
                                  {kPlate, 'o'}});
}

TEST(ButtonFace, CornersLastColumnAndLastRowAreWhite) {
  for (bool raised : {true, false}) {
    const Bitmap face = MakeButtonFace(150, 40, raised, kPlate, kSystem);
    ASSERT_EQ(face.Width(), 150);
    ASSERT_EQ(face.Height(), 40);
    for (int y = 0; y < 40; ++y) EXPECT_EQ(face.PixelAt(149, y), kWhite) << Text(face);
    for (int x = 0; x < 150; ++x) EXPECT_EQ(face.PixelAt(x, 39), kWhite) << Text(face);
    EXPECT_EQ(face.PixelAt(0, 0), kWhite);
    EXPECT_EQ(face.PixelAt(148, 0), kWhite);
    EXPECT_EQ(face.PixelAt(0, 38), kWhite);
  }
}

TEST(ButtonFace, RimColoursSwapBetweenRaisedAndPressed) {
  const Bitmap raised = MakeButtonFace(150, 40, true, kPlate, kSystem);
  const Bitmap pressed = MakeButtonFace(150, 40, false, kPlate, kSystem);
  // Just inside the outline on row 2: the top-left part of the rim and the bottom right.
  const int top_y = 2, bottom_y = 36;
  EXPECT_EQ(raised.PixelAt(75, top_y), kSystem.button_face) << Text(raised);
  EXPECT_EQ(raised.PixelAt(75, bottom_y), kSystem.button_shadow) << Text(raised);
  EXPECT_EQ(pressed.PixelAt(75, top_y), kSystem.button_shadow) << Text(pressed);
  EXPECT_EQ(pressed.PixelAt(75, bottom_y), kSystem.button_face) << Text(pressed);
  EXPECT_EQ(raised.PixelAt(75, 20), kPlate);
  EXPECT_EQ(raised.PixelAt(75, 0), kBlack);
}

TEST(ButtonFace, LampIsADiscInARing) {
  const Bitmap lamp = MakeButtonFace(40, 40, true, kPlate, kSystem);
  // The plate is the disc inscribed in the box (5, 5, 34, 34): its outline touches columns and
  // rows 5 and 33.
  EXPECT_EQ(lamp.PixelAt(19, 5), kBlack) << Text(lamp);
  EXPECT_EQ(lamp.PixelAt(5, 19), kBlack) << Text(lamp);
  EXPECT_EQ(lamp.PixelAt(19, 33), kBlack) << Text(lamp);
  EXPECT_EQ(lamp.PixelAt(33, 19), kBlack) << Text(lamp);
  EXPECT_EQ(lamp.PixelAt(19, 19), kPlate);
  // Symmetric about the vertical axis of the inner box, except for the rim's two tones.
  for (int y = 5; y <= 33; ++y)
    for (int x = 5; x <= 33; ++x)
      EXPECT_EQ(lamp.PixelAt(x, y) == kPlate, lamp.PixelAt(38 - x, y) == kPlate)
          << x << "," << y << "\n"
          << Text(lamp);
}

TEST(Pictogram, KeptRegionFollowsTheOperation) {
  const Pixel grey = raster::Rgb(136, 136, 136);
  // Sample points: only in the first square, in the overlap, only in the second square, outside.
  const struct {
    figuron::OperationKind operation;
    bool first_only, overlap, second_only;
  } cases[] = {{okOr, true, true, true},
               {okAnd, false, true, false},
               {okNot, true, false, false},
               {okXor, true, false, true}};
  for (const auto& c : cases) {
    const Bitmap p = MakeOperationPictogram(c.operation);
    EXPECT_EQ(p.PixelAt(3, 3) == grey, c.first_only) << "operation " << c.operation;
    EXPECT_EQ(p.PixelAt(7, 7) == grey, c.overlap) << "operation " << c.operation;
    EXPECT_EQ(p.PixelAt(12, 12) == grey, c.second_only) << "operation " << c.operation;
    EXPECT_EQ(p.PixelAt(14, 2), kWhite);
    EXPECT_EQ(p.PixelAt(1, 1), kBlack);
    EXPECT_EQ(p.PixelAt(14, 14), raster::Rgb(85, 85, 85));
  }
}

}  // namespace
}  // namespace figuron
