/*
 * Checks pixel by pixel how a rounded rectangle control is painted over a parent of a contrasting
 * colour. The fixture lays the shape over the whole of a red host, and most pictures are grabbed
 * from the host, so the pixels the shape leaves unpainted are seen as red. Expected values come
 * from chosen points, from the raster canvas's own RoundRect, and, for partial paints, from the
 * shape's full rendering.
 */
#include "controls/Shape.h"

#include <gtest/gtest.h>

#include "ControlHost.h"
#include "platform/BitmapImage.h"
#include "raster/Canvas.h"
#include "support/BitmapText.h"

namespace {

constexpr raster::Pixel kBehind = raster::Rgb(255, 0, 0);  // the parent's background
constexpr raster::Pixel kBlack = raster::Rgb(0, 0, 0);

std::string Corner(const raster::Bitmap& b, int left, int top) {
  return testsupport::BitmapText(b, left, top, 14, 14,
                                 {{kBehind, 'r'}, {kBlack, 'k'}, {clAppWorkSpace, '-'}});
}

// The right-hand panel's background: 160 x 544, corner ellipse 40 x 40, black pen, workspace
// brush, on a red parent.
class ShapeOnParent : public ::testing::Test {
 protected:
  ShapeOnParent() : host_(160, 544, kBehind), shape_(&host_) {
    shape_.setGeometry(0, 0, 160, 544);
    shape_.SetPenColor(kBlack);
    shape_.SetBrushColor(clAppWorkSpace);
  }
  // The order of these two members matters: shape_ takes host_ as its parent, so host_ is built
  // first and, as members are destroyed in reverse, outlives it.
  ControlHost host_;
  TShape shape_;
};

TEST_F(ShapeOnParent, CornersShowTheParentAndTheEdgesThePen) {
  EXPECT_EQ(shape_.CornerEllipse(), QSize(40, 40)) << "min(160, 544) / 4";
  const raster::Bitmap shown = GrabBitmap(host_);
  struct Check {
    int x, y;
    raster::Pixel colour;
  };
  // The corner arcs have a radius of 20, half the ellipse. (2, 2) is about 25 pixels from the
  // arc's centre near (20, 20), so it still shows the parent, while (20, 1) lies just under the
  // straight top edge and has the brush.
  const Check checks[] = {
      {0, 0, kBehind},         {159, 0, kBehind},         {0, 543, kBehind},
      {159, 543, kBehind},     {2, 2, kBehind},           {157, 541, kBehind},
      {80, 0, kBlack},         {0, 272, kBlack},          {159, 272, kBlack},
      {80, 543, kBlack},       {80, 272, clAppWorkSpace}, {20, 1, clAppWorkSpace},
      {1, 20, clAppWorkSpace},
  };
  for (const Check& c : checks)
    EXPECT_EQ(shown.PixelAt(c.x, c.y), c.colour) << "at (" << c.x << "," << c.y << ")\n"
                                                 << Corner(shown, 0, 0) << "\n"
                                                 << Corner(shown, 146, 530);
}

TEST_F(ShapeOnParent, ShowsExactlyTheCanvasRoundRectWithTheOutsideTransparent) {
  raster::Bitmap expected(160, 544, kBehind);
  raster::Canvas canvas(expected);
  canvas.SetPenColor(kBlack);
  canvas.SetBrushColor(clAppWorkSpace);
  canvas.RoundRect(0, 0, 160, 544, 40, 40);
  const raster::Bitmap shown = GrabBitmap(host_);
  EXPECT_TRUE(shown == expected) << testsupport::BitmapDiff(expected, shown);
}

// A paint of part of the shape, as the clock's label over it asks for every second, shows that
// part as the whole shape has it, whatever rows and columns the part cuts through.
TEST_F(ShapeOnParent, APartIsShownAsTheWholeShapeHasIt) {
  const raster::Bitmap whole = shape_.Render(kBehind);
  // In turn: the whole shape, a piece of the interior, the bottom left corner, a strip through the
  // top right arc, and a single pixel.
  const QRect parts[] = {QRect(0, 0, 160, 544), QRect(41, 70, 80, 20), QRect(0, 500, 30, 44),
                         QRect(150, 3, 10, 100), QRect(7, 31, 1, 1)};
  for (const QRect& part : parts) {
    SCOPED_TRACE(testing::Message() << "part at " << part.x() << "," << part.y() << " size "
                                    << part.width() << " x " << part.height());
    const raster::Bitmap rendered = shape_.RenderPart(part, kBehind);
    // The whole picture is drawn shifted left and up so that the part's corner lands on (0, 0);
    // for the second part that is an offset of (-41, -70).
    raster::Bitmap expected(part.width(), part.height());
    raster::Canvas(expected).DrawWithOp(-part.left(), -part.top(), whole,
                                        raster::RasterOp::SrcCopy);
    EXPECT_TRUE(rendered == expected) << testsupport::BitmapDiff(expected, rendered);

    // The same part again through the widget's own painting. The empty render flags leave out the
    // window background, so pixels the shape does not paint stay green.
    QImage screen(160, 544, QImage::Format_RGB32);
    screen.fill(Qt::green);
    shape_.render(&screen, part.topLeft(), QRegion(part), QWidget::RenderFlags());
    const raster::Bitmap shown = FromQImage(screen.copy(part));
    raster::Bitmap on_green(part.width(), part.height());
    for (int y = 0; y < part.height(); ++y)
      for (int x = 0; x < part.width(); ++x)
        on_green.SetPixel(
            x, y,
            expected.PixelAt(x, y) == kBehind ? raster::Rgb(0, 255, 0) : expected.PixelAt(x, y));
    EXPECT_TRUE(shown == on_green) << testsupport::BitmapDiff(on_green, shown);
  }
}

TEST_F(ShapeOnParent, KeyColourNeverHidesAPenOrBrushOfTheSameValue) {
  // Magenta is the first choice for marking the outside; a magenta brush must still show.
  const raster::Pixel magenta = raster::Rgb(255, 0, 255);
  // The middle must come out magenta and the corner red in the same picture, so the outside cannot
  // be marked by magenta here.
  shape_.SetBrushColor(magenta);
  const raster::Bitmap shown = GrabBitmap(host_);
  EXPECT_EQ(shown.PixelAt(80, 272), magenta);
  EXPECT_EQ(shown.PixelAt(0, 0), kBehind);
}

}  // namespace
