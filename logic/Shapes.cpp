/*
 * Turns a shape kind and a box into drawing calls. DrawShape sends squares and circles straight to
 * the canvas and the other kinds through ShapePoints, which scales fixed fractions to the box;
 * MakeShapeGlyph uses the same path for the button pictures. Boxes are checked before any
 * coordinate is added up, and a bad one throws.
 */
#include "logic/Shapes.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace figuron {

namespace {

using i64 = std::int64_t;

// Checks the box: positive size, and the far corner (L + W, T + H) representable, so every point
// of every kind is.
void CheckBox(int width, int height, int left, int top) {
  // Part divides by its denominators without harm for any size, but a zero or negative size would
  // give a collapsed or mirrored figure.
  if (width <= 0 || height <= 0)
    throw std::invalid_argument("shape box must have a positive size, got " +
                                std::to_string(width) + " x " + std::to_string(height));
  // The sum is taken in 64 bits because an int sum could overflow before the comparison. The near
  // corner needs no test: offsets are never negative, so no point lies left of or above it.
  if (i64{left} + width > std::numeric_limits<int>::max() ||
      i64{top} + height > std::numeric_limits<int>::max())
    throw std::out_of_range("shape box at (" + std::to_string(left) + ", " + std::to_string(top) +
                            ") of " + std::to_string(width) + " x " + std::to_string(height) +
                            " leaves the coordinate range");
}

// num * size div den, the product taken first (64 bits, so no size overflows it).
int Part(int size, int num, int den) { return static_cast<int>(i64{size} * num / den); }

}  // namespace

std::vector<raster::Point> ShapePoints(ShapeKind kind, int width, int height, int left, int top) {
  // Returns before the box check, so a kind without points gives an empty list even for a box that
  // would otherwise throw.
  if (kind != skTriangle && kind != skCross && kind != skStar) return {};
  CheckBox(width, height, left, top);
  const int w = width, h = height;
  auto at = [left, top](int dx, int dy) { return raster::Point{left + dx, top + dy}; };
  switch (kind) {
    case skTriangle: {
      // In a 30 x 30 box the base lies at 390 / 14 = 27 and the apex at (15, 2), so the triangle
      // touches neither the top nor the bottom of its box.
      const int base = Part(h, 13, 14);
      return {at(0, base), at(w, base), at(Part(w, 1, 2), Part(h, 1, 14))};
    }
    case skCross: {
      // The thirds give the arms' edges: for 30 x 30, a and c are 10, b and d are 20. The points
      // run clockwise from the left arm's upper corner; another order would make the polygon cross
      // itself.
      const int a = Part(w, 1, 3), b = Part(w, 2, 3), c = Part(h, 1, 3), d = Part(h, 2, 3);
      return {at(0, c), at(a, c), at(a, 0), at(b, 0), at(b, c), at(w, c),
              at(w, d), at(b, d), at(b, h), at(a, h), at(a, d), at(0, d)};
    }
    // The guard above leaves just the star here. Its ten points alternate between tips and
    // notches, clockwise from the left tip. For 30 x 30, arm is 11, inner 18 and foot 29.
    default: {  // star
      const int arm = Part(h, 5, 13), inner = Part(h, 11, 18), foot = Part(h, 39, 40);
      return {at(0, arm),
              at(Part(w, 3, 8), arm),
              at(Part(w, 1, 2), Part(h, 1, 40)),
              at(Part(w, 5, 8), arm),
              at(w, arm),
              at(Part(w, 9, 13), inner),
              at(Part(w, 4, 5), foot),
              at(Part(w, 1, 2), Part(h, 3, 4)),
              at(Part(w, 1, 5), foot),
              at(Part(w, 4, 13), inner)};
    }
  }
}

void DrawShape(raster::Canvas& canvas, int width, int height, int left, int top, ShapeKind kind) {
  if (!IsShape(kind)) return;
  // Needed for the square and the circle, which do not pass through ShapePoints and its own check.
  CheckBox(width, height, left, top);
  if (kind == skSquare) {
    canvas.Rectangle(left, top, left + width, top + height);
  } else if (kind == skCircle) {
    canvas.Ellipse(left, top, left + width, top + height);
  } else {
    const std::vector<raster::Point> points = ShapePoints(kind, width, height, left, top);
    canvas.Polygon(points);
  }
}

raster::Bitmap MakeShapeGlyph(ShapeKind kind) {
  constexpr raster::Pixel kWhite = raster::Rgb(255, 255, 255);
  constexpr raster::Pixel kBlue = raster::Rgb(0, 0, 255);
  raster::Bitmap glyph(50, 50);
  raster::Canvas canvas(glyph);
  canvas.SetPenColor(kBlue);
  canvas.SetBrushColor(kWhite);
  canvas.FillRect(0, 0, 50, 50);
  // The brush is white for the background fill and must turn blue before the shape is drawn, or
  // the shape would show as an outline only.
  canvas.SetBrushColor(kBlue);
  DrawShape(canvas, 30, 30, 10, 10, kind);
  glyph.SetTransparent(true);
  return glyph;
}

}  // namespace figuron
