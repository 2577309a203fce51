// What the working area shows: picture, overlay, their overlap, the outline and the surface colour.
#include <gtest/gtest.h>

#include "logic/Colors.h"
#include "logic/Composition.h"
#include "logic/Display.h"
#include "support/BitmapText.h"

namespace figuron {
namespace {

using raster::Bitmap;
using raster::Canvas;
using raster::Pixel;

// Composes a display from a picture and an overlay, paints it on a surface-coloured buffer and
// checks the colours that come out. Scene supplies the two sources, and its display holds nothing
// useful until ComposeDisplay has filled it; outlines are then drawn into that display, so
// composing again would wipe them. Black in the display means transparent, which is why most
// checks go through Shown instead of reading the display directly. The box test holds the partial
// routines to the whole-area result.
constexpr Pixel kOverlapColour = raster::Rgb(127, 127, 255);

// The area as the paint surface shows it: a buffer in the surface colour with the display on top.
Bitmap Shown(const Bitmap& display) {
  // The fill must come first: PaintDisplay skips black pixels, and the surface colour shows only
  // where the buffer already had it.
  Bitmap buffer(kWorkAreaWidth, kWorkAreaHeight, kSurface);
  Canvas canvas(buffer);
  PaintDisplay(canvas, display);
  return buffer;
}

// Two overlapping squares give four regions to sample: (120, 120) lies in the picture alone, (170,
// 170) in both, (220, 220) in the overlay alone and (10, 10) in neither.
struct Scene {
  Bitmap picture{kWorkAreaWidth, kWorkAreaHeight, kBlack};
  Bitmap overlay{kWorkAreaWidth, kWorkAreaHeight, kBlack};
  Bitmap display{kWorkAreaWidth, kWorkAreaHeight, kBlack};
  Scene() {
    Canvas p(picture);
    p.SetPenColor(kShapeBlue);
    p.SetBrushColor(kShapeBlue);
    p.Rectangle(100, 100, 200, 200);
    Canvas o(overlay);
    o.SetPenColor(kOverlay);
    o.SetBrushColor(kOverlay);
    o.Rectangle(150, 150, 250, 250);
  }
};

TEST(Display, ColoursOfEachRegionInFreeModeAndInAnExercise) {
  // One scene serves all the cases, so each composition must fully replace the one before, also
  // when the mode changes from free to exercise.
  Scene s;
  const struct {
    bool exercise;
    int x, y;
    Pixel colour;
  } cases[] = {
      {false, 120, 120, kShapeBlue}, {false, 170, 170, kShapeBlue},
      {false, 220, 220, kSurface},   {false, 10, 10, kSurface},
      {true, 120, 120, kShapeBlue},  {true, 170, 170, kOverlapColour},
      {true, 220, 220, kOverlay},    {true, 10, 10, kSurface},
  };
  for (const auto& c : cases) {
    ComposeDisplay(s.display, s.picture, s.overlay, c.exercise);
    EXPECT_EQ(Shown(s.display).PixelAt(c.x, c.y), c.colour)
        << (c.exercise ? "exercise" : "free") << " at " << c.x << "," << c.y;
  }
}

TEST(Display, PictureCoveringTheTargetLeavesNoOverlayColour) {
  Scene s;
  Canvas p(s.picture);
  p.SetPenColor(kShapeBlue);
  p.SetBrushColor(kShapeBlue);
  // The same rectangle as the overlay's, so the picture now covers the target exactly and every
  // overlay pixel becomes overlap.
  p.Rectangle(150, 150, 250, 250);
  ComposeDisplay(s.display, s.picture, s.overlay, true);
  // CountNot counts the pixels of other colours, so a count equal to the whole area means that no
  // pixel has the plain overlay colour.
  EXPECT_EQ(Shown(s.display).CountNot(kOverlay), kWorkAreaWidth * kWorkAreaHeight);
}

TEST(Display, DisplayIsTransparentBlackInBothModes) {
  Scene s;
  // The overlay gets settings opposite to those expected of the display, so a composition that
  // took them over from its source would fail.
  s.overlay.SetTransparent(false);
  s.overlay.SetTransparentColor(kWhite);
  for (bool exercise : {false, true}) {
    ComposeDisplay(s.display, s.picture, s.overlay, exercise);
    EXPECT_TRUE(s.display.Transparent());
    EXPECT_EQ(s.display.TransparentColor(), kBlack);
  }
}

TEST(Display, OutlineIsDrawnOverTheCombinedImageAndClipped) {
  Scene s;
  ComposeDisplay(s.display, s.picture, s.overlay, true);
  Canvas canvas(s.display);
  // The coordinates are the box's top left corner, not its centre as in a click: a 200-pixel box
  // at -100 ends at 99.
  DrawShapeOutline(canvas, -100, -100, skSquare);  // box 0..99 shows its right and bottom sides
  const Bitmap shown = Shown(s.display);
  EXPECT_EQ(shown.PixelAt(99, 50), kOutline);
  EXPECT_EQ(shown.PixelAt(50, 99), kOutline);
  EXPECT_EQ(shown.PixelAt(50, 50), kSurface);
  DrawShapeOutline(canvas, 100, 100, skSquare);  // the square's ring on the blue picture
  // Shown is called again because the earlier bitmap was made before this second outline. The
  // pixel at (150, 150) lies within the ring and keeps its overlap colour, so the outline does not
  // fill.
  EXPECT_EQ(Shown(s.display).PixelAt(100, 150), kOutline);
  EXPECT_EQ(Shown(s.display).PixelAt(150, 150), kOverlapColour);
}

TEST(Display, NoShapeDrawsNoOutline) {
  Scene s;
  ComposeDisplay(s.display, s.picture, s.overlay, false);
  // Copied after composing and before the outline call, so the comparison sees only what the
  // outline changed.
  const Bitmap before = s.display;
  Canvas canvas(s.display);
  DrawShapeOutline(canvas, 50, 50, skNone);
  EXPECT_EQ(s.display, before);
}

// Composing or painting one box gives inside it what the whole area's routines give there, and
// leaves every pixel outside it as it was; a box reaching past the area is clipped to it. Painted
// onto a box not filled yet, the display shows the surface colour where it is black.
TEST(Display, ABoxIsComposedAndPaintedAsInTheWholeAreaAndNothingOutsideItChanges) {
  // Fills each target beforehand, so a pixel that a routine left alone can be told from one it
  // wrote.
  constexpr Pixel kStale = raster::Rgb(1, 2, 3);
  // Boxes are half-open. They cover the interior, an overhang at the top left, at the bottom right
  // and at both sides, the whole area, and a box of zero width that must change nothing.
  const raster::Box boxes[] = {{120, 130, 321, 331},
                               {-100, -100, 101, 101},
                               {400, 300, 601, 501},
                               {-5, 200, kWorkAreaWidth + 5, 260},
                               {0, 0, kWorkAreaWidth, kWorkAreaHeight},
                               {200, 200, 200, 300}};
  Scene s;
  for (bool exercise : {false, true}) {
    // The whole-area result is the reference for all the boxes, so the routines under test write
    // to bitmaps of their own.
    ComposeDisplay(s.display, s.picture, s.overlay, exercise);
    for (const raster::Box& box : boxes) {
      SCOPED_TRACE(testing::Message()
                   << (exercise ? "exercise" : "free") << ", box " << box.left << ", " << box.top
                   << ", " << box.right << ", " << box.bottom);
      const auto inside = [&box](int x, int y) {
        return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
      };
      Bitmap composed(kWorkAreaWidth, kWorkAreaHeight, kStale);
      ComposeDisplayBox(composed, s.picture, s.overlay, exercise, box);
      Bitmap painted(kWorkAreaWidth, kWorkAreaHeight, kStale);
      Canvas canvas(painted);
      PaintDisplay(canvas, s.display, box);
      Bitmap on_surface(kWorkAreaWidth, kWorkAreaHeight, kStale);
      Canvas surface_canvas(on_surface);
      PaintDisplayOnSurface(surface_canvas, s.display, box, kSurface);
      Bitmap expected_composed(kWorkAreaWidth, kWorkAreaHeight, kStale);
      Bitmap expected_painted(kWorkAreaWidth, kWorkAreaHeight, kStale);
      Bitmap expected_on_surface(kWorkAreaWidth, kWorkAreaHeight, kStale);
      // Walking only the area's own pixels clips the expectation: for the box from -100 to 101,
      // columns and rows 0 to 100 are compared.
      for (int y = 0; y < kWorkAreaHeight; ++y)
        for (int x = 0; x < kWorkAreaWidth; ++x) {
          if (!inside(x, y)) continue;
          const Pixel shown = s.display.PixelAt(x, y);
          expected_composed.SetPixel(x, y, shown);
          // Black is transparent here, so the stale colour must survive inside the box as well.
          if (shown != kBlack) expected_painted.SetPixel(x, y, shown);
          // Unlike the plain painting, this one must overwrite black pixels too, with the surface
          // colour, so no stale pixel remains in the box.
          expected_on_surface.SetPixel(x, y, shown != kBlack ? shown : kSurface);
        }
      EXPECT_EQ(testsupport::BitmapDiff(expected_composed, composed), "");
      EXPECT_EQ(testsupport::BitmapDiff(expected_painted, painted), "");
      EXPECT_EQ(testsupport::BitmapDiff(expected_on_surface, on_surface), "");
    }
  }
}

// The area is 501 by 434, so column 500 and row 433 are the last ones inside.
TEST(Display, InsideTheWorkArea) {
  EXPECT_TRUE(IsInsideWorkArea(0, 0));
  EXPECT_TRUE(IsInsideWorkArea(500, 433));
  EXPECT_FALSE(IsInsideWorkArea(501, 0));
  EXPECT_FALSE(IsInsideWorkArea(0, 434));
  EXPECT_FALSE(IsInsideWorkArea(-1, 10));
}

}  // namespace
}  // namespace figuron
