// The working area repaints only what a move or a click changed; what it shows must still be, after
// any sequence of moves, keys, selections and clicks, exactly the full recomposition of the picture
// (in an exercise over the target), with the outline where the last move left it.
#include <gtest/gtest.h>
#include <QScreen>
#include <QTest>
#include <optional>
#include <random>

#include "app/Unit1.h"
#include "controls/LMDMMButton.h"
#include "controls/SpeedButton.h"
#include "logic/Colors.h"
#include "logic/Display.h"
#include "logic/Shapes.h"
#include "platform/BitmapImage.h"
#include "support/BitmapText.h"
#include "support/TrainerFixture.h"

namespace {

using raster::Bitmap;

class RegionRepaintTest : public TrainerFixture {
 protected:
  // What the window system was last given for the working area (the offscreen platform hands out
  // the window's backing store, where only the repainted parts have been drawn again).
  Bitmap Shown() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    const QPoint at = form->FlickerFreePaintBox1->mapTo(form, QPoint(0, 0));
    return FromQImage(form->screen()
                          ->grabWindow(form->winId(), at.x(), at.y(), figuron::kWorkAreaWidth,
                                       figuron::kWorkAreaHeight)
                          .toImage());
  }

  // The whole area composed from scratch: display from picture and overlay, the outline of the
  // last move when a shape was selected then, drawn transparently onto the surface colour.
  std::pair<Bitmap, Bitmap> FullRecomposition(std::optional<raster::Point> outline,
                                              figuron::ShapeKind kind) {
    Bitmap display;
    figuron::ComposeDisplay(display, form->WorkArea.Picture(), form->WorkArea.Overlay(),
                            form->ExerciseRunning());
    if (display.IsEmpty()) display = form->WorkArea.Picture();
    if (outline) {
      raster::Canvas canvas(display);
      figuron::DrawShapeOutline(canvas, outline->x - 100, outline->y - 100, kind);
    }
    Bitmap area(figuron::kWorkAreaWidth, figuron::kWorkAreaHeight, figuron::kSurface);
    raster::Canvas canvas(area);
    figuron::PaintDisplay(canvas, display);
    return {display, area};
  }
};

TEST_F(RegionRepaintTest, AnySequenceOfMovesAndClicksShowsTheFullRecomposition) {
  std::mt19937 random(20261222);
  const auto below = [&random](int n) { return static_cast<int>(random() % n); };
  TSpeedButton* shapes[] = {form->SpeedButton4, form->SpeedButton5, form->SpeedButton6,
                            form->SpeedButton7, form->SpeedButton8};
  TSpeedButton* operations[] = {form->SpeedButton1, form->SpeedButton2, form->SpeedButton3,
                                form->SpeedButton9};
  std::optional<raster::Point> outline;  // the last move's place, when it drew an outline
  figuron::ShapeKind outline_kind = figuron::skNone;
  for (int step = 0; step < 400; ++step) {
    if (step == 200) form->LMDMMButton4Click();  // the second half in an exercise, over a target
    // Places near the edges and corners too, where the boxes are clipped.
    const int x = below(3) == 0 ? (below(2) ? below(12) : figuron::kWorkAreaWidth - 1 - below(12))
                                : below(figuron::kWorkAreaWidth);
    const int y = below(3) == 0 ? (below(2) ? below(12) : figuron::kWorkAreaHeight - 1 - below(12))
                                : below(figuron::kWorkAreaHeight);
    std::string what;
    switch (below(8)) {
      case 0:
      case 1:
      case 2:
        MoveTo(x, y);
        outline_kind = form->SelectedShape();
        outline = outline_kind != 0 ? std::optional(raster::Point{x, y}) : std::nullopt;
        what = "move";
        break;
      case 3:
        shapes[below(5)]->SetDown(true);
        what = "shape";
        break;
      case 4:
        operations[below(4)]->SetDown(true);
        what = "operation";
        break;
      case 6: {
        // The keyboard's arrows move the stamp box from where the pointer or the last key left it.
        const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        form->FlickerFreePaintBox1KeyDown(keys[below(4)],
                                          below(2) ? Qt::ShiftModifier : Qt::NoModifier);
        outline_kind = form->SelectedShape();
        outline = outline_kind != 0 ? std::optional(form->WorkArea.KeyboardPoint()) : std::nullopt;
        what = "arrow";
        break;
      }
      case 7: {
        const bool stamps = form->SelectedShape() != 0 && form->SelectedOperation() != 0;
        form->FlickerFreePaintBox1KeyDown(Qt::Key_Space, Qt::NoModifier);
        if (stamps) outline.reset();
        what = stamps ? "key stamp" : "key";
        break;
      }
      default: {
        const bool stamps = form->SelectedShape() != 0 && form->SelectedOperation() != 0;
        ClickAt(x, y);
        // The click's move draws an outline; a stamp then takes it away with the selections.
        outline_kind = form->SelectedShape();
        outline = outline_kind != 0 ? std::optional(raster::Point{x, y}) : std::nullopt;
        if (stamps) outline.reset();
        what = stamps ? "stamp" : "click";
      }
    }
    const auto [display, area] = FullRecomposition(outline, outline_kind);
    ASSERT_EQ(form->WorkArea.Display(), display)
        << "step " << step << " (" << what << " at " << x << ", " << y << ")\n"
        << testsupport::BitmapDiff(display, form->WorkArea.Display());
    const Bitmap shown = Shown();
    ASSERT_EQ(shown, area) << "step " << step << " (" << what << " at " << x << ", " << y << ")\n"
                           << testsupport::BitmapDiff(area, shown);
  }
}

// A shape button pressed a second time is up again; the outline it left goes at the next move, and
// no new one is drawn.
TEST_F(RegionRepaintTest, AMoveWithTheShapeReleasedTakesTheLastOutlineAway) {
  form->SpeedButton6->SetDown(true);
  MoveTo(150, 150);
  ASSERT_EQ(form->WorkArea.Display(),
            FullRecomposition(raster::Point{150, 150}, figuron::skTriangle).first);
  QTest::mouseClick(form->SpeedButton6, Qt::LeftButton);
  ASSERT_FALSE(form->SpeedButton6->Down());
  MoveTo(320, 260);
  const auto [display, area] = FullRecomposition(std::nullopt, figuron::skNone);
  EXPECT_EQ(form->WorkArea.Display(), display)
      << testsupport::BitmapDiff(display, form->WorkArea.Display());
  const Bitmap shown = Shown();
  EXPECT_EQ(shown, area) << testsupport::BitmapDiff(area, shown);
}

}  // namespace
