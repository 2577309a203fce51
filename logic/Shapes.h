#pragma once

#include <vector>

#include "raster/Canvas.h"

namespace figuron {

// Shape kinds, in the order of the shape buttons SpeedButton4..SpeedButton8. 0 means "none".
enum ShapeKind : int {
  skNone = 0,
  skSquare = 1,
  skCircle = 2,
  skTriangle = 3,
  skCross = 4,
  skStar = 5
};

// The polygon points of a triangle, cross or star in the W x H box at (L, T); empty for other
// kinds. Every offset is a product divided afterwards, computed from W and H and then added.
std::vector<raster::Point> ShapePoints(int kind, int width, int height, int left, int top);

// Draws kind K into the W x H box at (L, T) with the canvas's current pen and brush (neither is
// changed): square = Rectangle, circle = Ellipse, the others = Polygon of ShapePoints. L and T may
// be negative; drawing is clipped. A kind outside 1..5 draws nothing.
void DrawShape(raster::Canvas& canvas, int width, int height, int left, int top, int kind);

// The 50 x 50 glyph of a shape button: white, with the 30 x 30 shape at (10, 10) filled and
// outlined in blue. The bottom-left pixel (white) is the glyph's transparent colour.
raster::Bitmap MakeShapeGlyph(int kind);

}  // namespace figuron
