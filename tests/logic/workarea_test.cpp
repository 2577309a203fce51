// The working area without its widget: the display after any sequence of moves, keys, stamps and
// clears is the full composition with the outline where it was last shown, and every pixel a call
// changes lies in the box it reports; the boxes at the edges, the keyboard point, what a stamp
// reports, the target load, and a copy that gives the area back.
#include "logic/WorkArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <tuple>

#include "logic/Colors.h"
#include "logic/Display.h"
#include "logic/TargetTable.h"
#include "logic/Targets.h"
#include "support/BitmapText.h"

namespace figuron {
namespace {

using raster::Bitmap;
using raster::Box;
using raster::Point;

constexpr Box kWholeArea{0, 0, kWorkAreaWidth, kWorkAreaHeight};

// An outline the display should hold: the shape and the point it is centred at.
struct Outline {
  ShapeKind shape;
  Point at;
};

// The display composed from scratch from the area's picture and overlay, with `outline` drawn.
Bitmap FullComposition(const TWorkArea& area, bool exercise, std::optional<Outline> outline) {
  Bitmap display(kWorkAreaWidth, kWorkAreaHeight);
  ComposeDisplay(display, area.Picture(), area.Overlay(), exercise);
  if (outline) {
    raster::Canvas canvas(display);
    DrawShapeOutline(canvas, outline->at.x - 100, outline->at.y - 100, outline->shape);
  }
  return display;
}

// Whether `before` and `after` differ anywhere outside `box`.
bool ChangedOutside(const Bitmap& before, const Bitmap& after, Box box) {
  const int width = before.Width();
  for (int y = 0; y < before.Height(); ++y) {
    const raster::Pixel* was = before.Row(y);
    const raster::Pixel* is = after.Row(y);
    if (y < box.top || y >= box.bottom) {
      if (!std::equal(was, was + width, is)) return true;
    } else if (!std::equal(was, was + box.left, is) ||
               !std::equal(was + box.right, was + width, is + box.right)) {
      return true;
    }
  }
  return false;
}

// A target of the given figure: a white box on black.
Bitmap WhiteBox(int width, int height, Box figure) {
  Bitmap target(width, height, kBlack);
  raster::Canvas canvas(target);
  canvas.SetBrushColor(kWhite);
  canvas.FillRect(figure.left, figure.top, figure.right, figure.bottom);
  return target;
}

TEST(WorkArea, AnySequenceKeepsTheFullCompositionAndRepaintsEveryChange) {
  std::mt19937 random(20240917);
  const auto below = [&random](int n) { return static_cast<int>(random() % n); };
  // Places near the edges and corners too, where the boxes are clipped, and a few outside.
  const auto coordinate = [&](int size) {
    switch (below(4)) {
      case 0:
        return below(12);
      case 1:
        return size - 1 - below(12);
      case 2:
        return below(2) ? -1 - below(150) : size + below(150);
      default:
        return below(size);
    }
  };
  const auto any_shape = [&] { return ShapeKind(below(6)); };
  TWorkArea area;
  std::optional<Outline> outline;
  bool exercise = false;
  for (int step = 0; step < 400; ++step) {
    if (step == 200) {
      // The second half in an exercise, over a target.
      exercise = true;
      area.LoadTarget(ComposeTarget(TargetFor(4, 3)));
      area.Clear(exercise);
      outline.reset();
    }
    const int x = coordinate(kWorkAreaWidth), y = coordinate(kWorkAreaHeight);
    const TWorkArea before = area;
    std::string what;
    Box repaint;
    switch (below(7)) {
      case 0:
      case 1: {
        const ShapeKind shape = any_shape();
        repaint = area.ShowOutlineAt(x, y, shape, exercise);
        outline = IsShape(shape) ? std::optional(Outline{shape, {x, y}}) : std::nullopt;
        what = "move";
        break;
      }
      case 2: {
        const ShapeKind shape = any_shape();
        repaint = below(4) ? area.MoveKeyboardPoint(below(41) - 20, below(41) - 20, shape, exercise)
                           : area.ShowKeyboardOutline(shape, exercise);
        outline =
            IsShape(shape) ? std::optional(Outline{shape, area.KeyboardPoint()}) : std::nullopt;
        what = "key";
        break;
      }
      case 3:
        repaint = area.RemoveOutline(below(2) ? OutlineSource::kPointer : OutlineSource::kKeyboard,
                                     exercise);
        if (area.OutlineHidden()) outline.reset();
        what = "leave";
        break;
      case 4:
      case 5: {
        const StampResult stamp =
            area.StampAt(x, y, any_shape(), OperationKind(below(5)), exercise);
        EXPECT_EQ(stamp.changed, !(area.Picture() == before.Picture())) << "step " << step;
        EXPECT_EQ(area.PictureEmpty(), area.Picture().CountNot(kBlack) == 0) << "step " << step;
        if (stamp.stamped) {
          EXPECT_EQ(stamp.empty, area.PictureEmpty()) << "step " << step;
        }
        if (stamp.stamped) outline.reset();
        repaint = stamp.repaint;
        what = stamp.stamped ? "stamp" : "no stamp";
        break;
      }
      default:
        if (below(4) == 0) {
          repaint = area.Clear(exercise);
          outline.reset();
          what = "clear";
        }
    }
    SCOPED_TRACE("step " + std::to_string(step) + ": " + what + " at " + std::to_string(x) + ", " +
                 std::to_string(y));
    const Bitmap expected = FullComposition(area, exercise, outline);
    ASSERT_EQ(area.Display(), expected) << testsupport::BitmapDiff(expected, area.Display());
    ASSERT_EQ(raster::Intersect(repaint, kWholeArea), repaint) << "the box lies in the area";
    ASSERT_FALSE(ChangedOutside(before.Display(), area.Display(), repaint));
  }
}

// The outline of the old and the new place, clipped to the area, is all that is repainted; a
// polygon's outline reaches the column (and the cross the row) just past its 200 x 200 box.
TEST(WorkArea, OutlineAndRepaintBoxesAtTheEdges) {
  const struct {
    const char* what;
    std::optional<Point> from;  // an outline shown before
    ShapeKind shape;
    Point to;
    Box repaint, outline;
  } cases[] = {
      {"top left corner", std::nullopt, skSquare, {0, 0}, {0, 0, 101, 101}, {0, 0, 101, 101}},
      {"bottom right corner",
       std::nullopt,
       skStar,
       {500, 433},
       {400, 333, 501, 434},
       {400, 333, 501, 434}},
      {"corner to corner", Point{0, 0}, skTriangle, {500, 433}, kWholeArea, {400, 333, 501, 434}},
      {"inside", Point{250, 217}, skCross, {251, 217}, {150, 117, 352, 318}, {151, 117, 352, 318}},
      {"no shape", Point{250, 217}, skNone, {10, 10}, {150, 117, 351, 318}, {}},
      {"outside", Point{60, 60}, skCircle, {-150, 700}, {0, 0, 161, 161}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TWorkArea area;
    if (c.from) area.ShowOutlineAt(c.from->x, c.from->y, skTriangle, false);
    EXPECT_EQ(area.ShowOutlineAt(c.to.x, c.to.y, c.shape, false), c.repaint);
    EXPECT_EQ(area.OutlineBox(), c.outline);
    EXPECT_FALSE(area.OutlineHidden());
  }
  // The triangle's outline at (250, 217) holds column 350, the cross's also row 317.
  for (const auto& [shape, x, y] :
       {std::tuple{skTriangle, 350, 302}, {skCross, 350, 217}, {skCross, 250, 317}}) {
    TWorkArea area;
    area.ShowOutlineAt(250, 217, shape, false);
    EXPECT_EQ(area.Display().PixelAt(x, y), kOutline)
        << "kind " << shape << " at " << x << ", " << y;
    area.RemoveOutline(OutlineSource::kPointer, false);
    EXPECT_EQ(area.Display().PixelAt(x, y), kBlack) << "kind " << shape << " at " << x << ", " << y;
  }
}

TEST(WorkArea, TheKeyboardPointStartsInTheMiddleStaysInsideAndFollowsThePointer) {
  TWorkArea area;
  EXPECT_EQ(area.KeyboardPoint(), (Point{250, 217}));
  EXPECT_EQ(area.MoveKeyboardPoint(-1, 0, skSquare, false), (Box{149, 117, 350, 318}));
  EXPECT_EQ(area.KeyboardPoint(), (Point{249, 217}));
  EXPECT_EQ(area.MoveKeyboardPoint(-1000, 1000, skSquare, false), (Box{0, 117, 350, 434}));
  EXPECT_EQ(area.KeyboardPoint(), (Point{0, 433}));
  area.MoveKeyboardPoint(600, -600, skNone, false);
  EXPECT_EQ(area.KeyboardPoint(), (Point{500, 0}));
  EXPECT_TRUE(area.OutlineBox().IsEmpty()) << "no shape, no outline";
  // The pointer's move puts the keyboard where the pointer is.
  area.ShowOutlineAt(37, 401, skStar, false);
  EXPECT_EQ(area.KeyboardPoint(), (Point{37, 401}));
  EXPECT_FALSE(area.OutlineByKeyboard());
  area.MoveKeyboardPoint(10, 0, skStar, false);
  EXPECT_EQ(area.KeyboardPoint(), (Point{47, 401}));
  EXPECT_EQ(area.OutlineBox(), (Box{0, 301, 148, 434}));
}

// The pointer's departure takes its outline away once and leaves the keyboard's; the focus's
// departure takes the keyboard's away and leaves the pointer's.
TEST(WorkArea, EachOutlineGoesOnceAndOnlyWithItsOwnSource) {
  TWorkArea area;
  TWorkArea before = area;
  EXPECT_TRUE(area.RemoveOutline(OutlineSource::kPointer, false).IsEmpty()) << "before any move";
  EXPECT_EQ(area, before);

  area.ShowOutlineAt(100, 100, skCircle, false);
  before = area;
  EXPECT_TRUE(area.RemoveOutline(OutlineSource::kKeyboard, false).IsEmpty());
  EXPECT_EQ(area, before) << "the focus leaves the pointer's outline";
  EXPECT_EQ(area.RemoveOutline(OutlineSource::kPointer, false), (Box{0, 0, 201, 201}));
  EXPECT_TRUE(area.OutlineHidden());
  EXPECT_EQ(area.Display(), FullComposition(area, false, std::nullopt));
  before = area;
  EXPECT_TRUE(area.RemoveOutline(OutlineSource::kPointer, false).IsEmpty()) << "a second time";
  EXPECT_EQ(area, before);

  area.MoveKeyboardPoint(150, 117, skSquare, false);  // to (250, 217)
  EXPECT_TRUE(area.OutlineByKeyboard());
  before = area;
  EXPECT_TRUE(area.RemoveOutline(OutlineSource::kPointer, false).IsEmpty());
  EXPECT_EQ(area, before) << "the pointer's departure leaves the keyboard's outline";
  EXPECT_EQ(area.RemoveOutline(OutlineSource::kKeyboard, false), (Box{150, 117, 351, 318}));
  EXPECT_TRUE(area.OutlineHidden());
  EXPECT_FALSE(area.OutlineByKeyboard());
  EXPECT_TRUE(area.RemoveOutline(OutlineSource::kKeyboard, false).IsEmpty()) << "a second time";
}

TEST(WorkArea, AStampReportsWhatItDid) {
  const struct {
    const char* what;
    ShapeKind shape;
    OperationKind operation;
    Point at;
    bool stamped, changed, empty_after;
    Box repaint;
  } cases[] = {
      {"no shape", skNone, okOr, {250, 217}, false, false, false, {}},
      {"no operation", skSquare, okNone, {250, 217}, false, false, false, {}},
      {"not a shape", ShapeKind(6), okOr, {250, 217}, false, false, false, {}},
      {"not an operation", skSquare, OperationKind(5), {250, 217}, false, false, false, {}},
      {"OR in the corner", skSquare, okOr, {0, 0}, true, true, false, {0, 0, 101, 101}},
      {"NOT where nothing is", skStar, okNot, {400, 300}, true, false, false, {300, 200, 501, 401}},
      {"XOR over the circle", skCircle, okXor, {200, 200}, true, true, true, {100, 100, 301, 301}},
      {"AND far from the circle", skSquare, okAnd, {480, 420}, true, true, true, kWholeArea},
      {"AND over the circle", skCircle, okAnd, {200, 200}, true, false, false, kWholeArea},
      {"outside the area", skCircle, okOr, {-101, 200}, true, false, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TWorkArea area;
    area.StampAt(200, 200, skCircle, okOr, false);  // a circle in the box 100..299
    const TWorkArea before = area;
    const StampResult stamp = area.StampAt(c.at.x, c.at.y, c.shape, c.operation, false);
    EXPECT_EQ(stamp.stamped, c.stamped);
    EXPECT_EQ(stamp.changed, c.changed);
    EXPECT_EQ(area.PictureEmpty(), c.empty_after);
    EXPECT_EQ(stamp.empty, c.stamped && c.empty_after);
    EXPECT_EQ(stamp.repaint, c.repaint);
    if (!c.stamped) {
      EXPECT_EQ(area, before) << "nothing changes";
    }
  }
}

TEST(WorkArea, AStampTakesTheOutlineAwayWithIt) {
  TWorkArea area;
  area.ShowOutlineAt(50, 50, skTriangle, false);
  EXPECT_EQ(area.StampAt(400, 300, skSquare, okOr, false).repaint, (Box{0, 0, 501, 401}))
      << "the old outline's box and the stamp's";
  EXPECT_TRUE(area.OutlineBox().IsEmpty());
  EXPECT_FALSE(area.OutlineHidden()) << "the pointer is still over the area";
  EXPECT_EQ(area.Display(), FullComposition(area, false, std::nullopt));
}

// The overlay shows the target centred once the picture is cleared in an exercise, and nothing of
// the target before it; the signature is the target's own.
TEST(WorkArea, LoadingATargetFillsTheOverlayAndGivesItsSignature) {
  TWorkArea area;
  area.StampAt(100, 100, skSquare, okOr, false);
  const Bitmap first = WhiteBox(101, 34, {0, 0, 101, 34});
  const Bitmap second = WhiteBox(75, 282, {10, 20, 30, 40});
  EXPECT_EQ(area.LoadTarget(first), ComputeShapeSignature(first));
  const Bitmap shown = area.Display();
  const ShapeSignature signature = area.LoadTarget(second);
  EXPECT_EQ(signature, ComputeShapeSignature(second));
  EXPECT_EQ(signature[0], 400) << "the figure's pixels";
  EXPECT_EQ(area.Display(), shown) << "the display waits for the picture's clear";

  Bitmap overlay(kWorkAreaWidth, kWorkAreaHeight);
  BuildTargetOverlay(overlay, second);
  EXPECT_EQ(area.Overlay(), overlay) << testsupport::BitmapDiff(overlay, area.Overlay());
  EXPECT_EQ(area.Overlay().CountNot(kBlack), 400) << "nothing of the first target is left";
  EXPECT_EQ(area.Overlay().PixelAt(213 + 10, 76 + 20), kOverlay);

  EXPECT_EQ(area.Clear(true), kWholeArea);
  EXPECT_TRUE(area.PictureEmpty());
  EXPECT_EQ(area.Display(), overlay);
  area.Clear(false);
  EXPECT_EQ(area.Display().CountNot(kBlack), 0) << "free mode shows no target";
}

// A copy keeps the whole area; assigning it back gives the area back exactly.
TEST(WorkArea, ACopyGivesTheAreaBackExactly) {
  TWorkArea area;
  area.LoadTarget(ComposeTarget(TargetFor(2, 1)));
  area.Clear(true);
  area.StampAt(220, 190, skStar, okOr, true);
  area.ShowOutlineAt(300, 200, skCross, true);
  const TWorkArea kept = area;
  area.MoveKeyboardPoint(-30, 5, skCircle, true);
  area.StampAt(260, 200, skCircle, okXor, true);
  area.LoadTarget(ComposeTarget(TargetFor(5, 5)));
  area.Clear(true);
  ASSERT_FALSE(area == kept);
  area = kept;
  EXPECT_EQ(area, kept);
  EXPECT_EQ(area.Display(), FullComposition(area, true, Outline{skCross, {300, 200}}));
  EXPECT_EQ(area.KeyboardPoint(), (Point{300, 200}));
}

}  // namespace
}  // namespace figuron
