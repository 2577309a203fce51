// Stamping with the four operations: each pixel of the picture must follow the net-effect rule of
// its operation, inside and outside the stamp's box, wherever the box lands.
#include <gtest/gtest.h>

#include "logic/Colors.h"
#include "logic/Composition.h"
#include "raster/Canvas.h"
#include "support/BitmapText.h"

namespace figuron {
namespace {

using raster::Bitmap;
using raster::Pixel;

// A picture with a few blue shapes scattered over the whole area, including far corners.
Bitmap BusyPicture() {
  Bitmap picture(kWorkAreaWidth, kWorkAreaHeight, kBlack);
  raster::Canvas canvas(picture);
  canvas.SetPenColor(kShapeBlue);
  canvas.SetBrushColor(kShapeBlue);
  canvas.Rectangle(0, 0, 60, 40);
  canvas.Ellipse(150, 120, 330, 300);
  canvas.Rectangle(440, 380, 501, 434);
  canvas.Rectangle(230, 10, 260, 430);
  return picture;
}

// What the pixel must become, given the picture pixel P and the stamp pixel S (if inside the box).
Pixel Expected(OperationKind operation, Pixel p, bool in_box, Pixel s) {
  switch (operation) {
    case okOr:
      return in_box ? (p | s) : p;
    case okAnd:
      return in_box ? (p & s) : kBlack;
    case okNot:
      return in_box ? (p & ~s & raster::kRgbMask) : p;
    case okXor:
      return in_box ? (p ^ s) : p;
    case okNone:
      break;
  }
  return p;
}

struct StampCase {
  OperationKind operation;
  ShapeKind kind;
  int x, y;  // click position in the working area
};

class StampTest : public ::testing::TestWithParam<StampCase> {};

TEST_P(StampTest, EveryPixelFollowsTheNetEffect) {
  const StampCase c = GetParam();
  const Bitmap before = BusyPicture();
  Bitmap picture = before;
  const auto stamp = MakeShapeStamp(c.kind, kShapeBlue);
  ASSERT_TRUE(stamp.has_value());
  ASSERT_TRUE(ApplyStamp(picture, *stamp, c.x, c.y, c.operation));

  Bitmap expected(before.Width(), before.Height());
  for (int y = 0; y < before.Height(); ++y)
    for (int x = 0; x < before.Width(); ++x) {
      const int sx = x - (c.x - 100), sy = y - (c.y - 100);
      const bool in_box = stamp->Contains(sx, sy);
      expected.SetPixel(
          x, y,
          Expected(c.operation, before.PixelAt(x, y), in_box, in_box ? stamp->PixelAt(sx, sy) : 0));
    }
  EXPECT_EQ(testsupport::BitmapDiff(expected, picture), "");
  // The picture stays blue on black.
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const Pixel p = picture.PixelAt(x, y);
      ASSERT_TRUE(p == kBlack || p == kShapeBlue)
          << "at " << x << "," << y << ": " << std::hex << p;
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllOperations, StampTest,
    ::testing::Values(StampCase{okOr, skCircle, 250, 217}, StampCase{okAnd, skCircle, 250, 217},
                      StampCase{okNot, skCircle, 250, 217}, StampCase{okXor, skCircle, 250, 217},
                      StampCase{okOr, skStar, 0, 0}, StampCase{okAnd, skCross, 0, 0},
                      StampCase{okNot, skSquare, 0, 0}, StampCase{okXor, skTriangle, 0, 0},
                      StampCase{okAnd, skSquare, 500, 433}, StampCase{okXor, skStar, -50, 200},
                      StampCase{okOr, skCross, 600, 600}, StampCase{okAnd, skTriangle, 700, -300}));

TEST(Stamp, XorTwiceRestoresThePicture) {
  const Bitmap before = BusyPicture();
  Bitmap picture = before;
  const auto stamp = MakeShapeStamp(skStar, kShapeBlue);
  ApplyStamp(picture, *stamp, 123, 321, okXor);
  EXPECT_NE(picture, before);
  ApplyStamp(picture, *stamp, 123, 321, okXor);
  EXPECT_EQ(testsupport::BitmapDiff(before, picture), "");
}

TEST(Stamp, AndOnEmptyPictureStaysEmptyAndNotNeverAddsBlue) {
  Bitmap picture(kWorkAreaWidth, kWorkAreaHeight, kBlack);
  const auto stamp = MakeShapeStamp(skCircle, kShapeBlue);
  ApplyStamp(picture, *stamp, 250, 200, okAnd);
  EXPECT_EQ(picture.CountNot(kBlack), 0);
  ApplyStamp(picture, *stamp, 250, 200, okNot);
  EXPECT_EQ(picture.CountNot(kBlack), 0);
}

TEST(Stamp, ClickAtOriginStampsTheBottomRightQuarter) {
  Bitmap picture(kWorkAreaWidth, kWorkAreaHeight, kBlack);
  const auto stamp = MakeShapeStamp(skSquare, kShapeBlue);
  ApplyStamp(picture, *stamp, 0, 0, okOr);
  EXPECT_EQ(picture.CountNot(kBlack), 100 * 100);
  EXPECT_EQ(picture.PixelAt(99, 99), kShapeBlue);
  EXPECT_EQ(picture.PixelAt(100, 0), kBlack);
}

TEST(Stamp, NoShapeOrNoOperationChangesNothing) {
  EXPECT_FALSE(MakeShapeStamp(skNone, kShapeBlue).has_value());
  EXPECT_FALSE(MakeShapeStamp(6, kShapeBlue).has_value());
  const Bitmap before = BusyPicture();
  Bitmap picture = before;
  const auto stamp = MakeShapeStamp(skSquare, kShapeBlue);
  EXPECT_FALSE(ApplyStamp(picture, *stamp, 200, 200, okNone));
  EXPECT_FALSE(ApplyStamp(picture, *stamp, 200, 200, 5));
  EXPECT_EQ(picture, before);
}

TEST(Stamp, StampPixelCountsOfTheFiveShapes) {
  // Square and cross follow from the pixel rules exactly; the others must at least be plausible.
  const struct {
    ShapeKind kind;
    long long low, high;
  } cases[] = {{skSquare, 40000, 40000},
               {skCircle, 31000, 31600},
               {skTriangle, 16900, 17500},
               {skCross, 22576, 22576},
               {skStar, 10000, 16000}};
  for (const auto& c : cases) {
    const auto stamp = MakeShapeStamp(c.kind, kShapeBlue);
    const long long n = stamp->CountNot(kBlack);
    EXPECT_GE(n, c.low) << "kind " << c.kind;
    EXPECT_LE(n, c.high) << "kind " << c.kind;
  }
}

TEST(Stamp, KeptBlueStampIsTheFreshlyMadeOneAndStaysSo) {
  // A click stamps the kept stamp: it must be the drawn one, and stamping must not wear it.
  for (const ShapeKind kind : kShapeKinds) {
    SCOPED_TRACE(kind);
    const Bitmap* kept = BlueShapeStamp(kind);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(*kept, *MakeShapeStamp(kind, kShapeBlue));
    Bitmap picture = BusyPicture();
    for (const OperationKind operation : kOperationKinds)
      ApplyStamp(picture, *kept, 250, 200, operation);
    EXPECT_EQ(BlueShapeStamp(kind), kept);
    EXPECT_EQ(*kept, *MakeShapeStamp(kind, kShapeBlue));
  }
  EXPECT_EQ(BlueShapeStamp(skNone), nullptr);
  EXPECT_EQ(BlueShapeStamp(ShapeKind(6)), nullptr);
}

TEST(Stamp, ClearPictureLeavesItAllBlack) {
  Bitmap picture = BusyPicture();
  ClearPicture(picture);
  EXPECT_EQ(picture.CountNot(kBlack), 0);
}

}  // namespace
}  // namespace figuron
