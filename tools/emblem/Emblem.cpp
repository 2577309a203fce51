#include "tools/emblem/Emblem.h"

#include <array>
#include <cmath>
#include <numbers>

#include "raster/Canvas.h"
#include "tools/emblem/EmblemPalette.h"

namespace emblem {
namespace {

// Centre of the disc, drawn as Ellipse(44, 44, 94, 94): its pixels span 44..93 in both axes.
constexpr double kDiscCentre = 68.5;

// A point `radius` pixels from the disc's centre at `degrees` (clockwise from the right, as y
// grows downwards).
raster::Point OnDisc(double radius, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0;
  return {static_cast<int>(std::lround(kDiscCentre + radius * std::cos(a))),
          static_cast<int>(std::lround(kDiscCentre + radius * std::sin(a)))};
}

// A wedge of rainbow sheen from the centre out to radius 21, well inside the disc's radius of 25.
void Sheen(raster::Canvas& canvas, raster::Pixel colour, double from_degrees, double to_degrees) {
  const std::array<raster::Point, 3> wedge = {raster::Point{68, 68}, OnDisc(21, from_degrees),
                                              OnDisc(21, to_degrees)};
  canvas.SetPenColor(colour);
  canvas.SetBrushColor(colour);
  canvas.Polygon(wedge);
}

void Line(raster::Canvas& canvas, raster::Pixel colour, int x0, int y0, int x1, int y1) {
  canvas.SetPenColor(colour);
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x1, y1);
}

void Box(raster::Canvas& canvas, raster::Pixel pen, raster::Pixel brush, int l, int t, int r,
         int b) {
  canvas.SetPenColor(pen);
  canvas.SetBrushColor(brush);
  canvas.Rectangle(l, t, r, b);
}

void Round(raster::Canvas& canvas, raster::Pixel pen, raster::Pixel brush, int l, int t, int r,
           int b) {
  canvas.SetPenColor(pen);
  canvas.SetBrushColor(brush);
  canvas.Ellipse(l, t, r, b);
}

}  // namespace

raster::Bitmap DrawEmblem() {
  raster::Bitmap emblem(kEmblemSize, kEmblemSize, kLime);
  raster::Canvas canvas(emblem);

  // The pages' block shows to the right of and below the cover, with a few page lines.
  Box(canvas, kInk, kPaper, 16, 18, 72, 90);
  for (int x : {67, 69}) Line(canvas, kPageEdge, x, 20, x, 88);
  Line(canvas, kPageEdge, 18, 87, 66, 87);

  // The cover with its spine and a title plate of two lines.
  Box(canvas, kInk, kCover, 10, 12, 66, 86);
  Box(canvas, kInk, kSpine, 10, 12, 20, 86);
  Box(canvas, kInk, kPaper, 26, 22, 58, 40);
  Line(canvas, kInk, 30, 28, 54, 28);
  Line(canvas, kInk, 30, 33, 48, 33);

  // A square and a circle joined by OR, as the pupil stamps them.
  Box(canvas, kInk, kShapeBlue, 24, 46, 38, 60);
  Round(canvas, kInk, kShapeBlue, 30, 52, 44, 66);
  canvas.SetBrushColor(kShapeBlue);
  canvas.FillRect(25, 47, 37, 59);  // the square's inside again: no circle outline across it

  // The compact disc: silver with rainbow sheen, a clear hub and the hole.
  Round(canvas, kDiscRim, kDiscSilver, 44, 44, 94, 94);
  Sheen(canvas, kSheenCyan, 200, 228);
  Sheen(canvas, kSheenYellow, 228, 250);
  Sheen(canvas, kSheenPink, 20, 48);
  Sheen(canvas, kSheenYellow, 48, 70);
  Round(canvas, kDiscRim, kHub, 59, 59, 78, 78);
  Round(canvas, kDiscRim, kHole, 65, 65, 72, 72);
  return emblem;
}

}  // namespace emblem
