#pragma once

#include <vector>

#include "logic/ShapeKind.h"
#include "raster/Canvas.h"

namespace figuron {

// The polygon points of a triangle, cross or star in the W x H box at (L, T); empty for other
// kinds. Every offset is a product divided afterwards, computed from W and H and then added.
std::vector<raster::Point> ShapePoints(ShapeKind kind, int width, int height, int left, int top);

// Draws kind K into the W x H box at (L, T) with the canvas's current pen and brush (neither is
// changed): square = Rectangle, circle = Ellipse, the others = Polygon of ShapePoints. L and T may
// be negative; drawing is clipped. A kind that is no shape draws nothing.
void DrawShape(raster::Canvas& canvas, int width, int height, int left, int top, ShapeKind kind);

// The 50 x 50 glyph of a shape button: white, with the 30 x 30 shape at (10, 10) filled and
// outlined in blue. The bottom-left pixel (white) is the glyph's transparent colour.
raster::Bitmap MakeShapeGlyph(ShapeKind kind);

}  // namespace figuron
