#pragma once

#include <span>

#include "raster/Bitmap.h"
#include "raster/RasterOp.h"

namespace raster {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(Point, Point) = default;
};

// A half-open box of pixels: left <= x < right, top <= y < bottom. Empty when right <= left or
// bottom <= top.
struct Box {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool IsEmpty() const { return right <= left || bottom <= top; }
  friend bool operator==(Box, Box) = default;
};

// The smallest box holding both (an empty box adds nothing); the pixels both hold.
Box Union(Box a, Box b);
Box Intersect(Box a, Box b);

// Aliased drawing onto one bitmap with a 1-pixel solid pen and a solid or clear brush, following
// the pixel rules of the Windows GDI. Every pixel gets exactly the pen or brush colour or stays
// unchanged; everything is clipped to the bitmap (coordinates may be negative or far outside).
// x grows to the right, y downwards; boxes are half-open: (L, T, R, B) means L <= x < R, T <= y <
// B. A canvas does not own its bitmap; the bitmap must outlive it.
class Canvas {
 public:
  explicit Canvas(Bitmap& target) : bitmap_(&target) {}

  Bitmap& Target() { return *bitmap_; }
  const Bitmap& Target() const { return *bitmap_; }

  // Pen: colour of outlines and lines, always 1 pixel wide and solid. Starts black.
  void SetPenColor(Pixel p) { pen_ = p & kRgbMask; }
  Pixel PenColor() const { return pen_; }

  // Brush: a solid colour, or clear (no filling). Starts solid white. Setting a colour makes the
  // brush solid again.
  void SetBrushColor(Pixel p) {
    brush_ = p & kRgbMask;
    brush_clear_ = false;
  }
  void SetBrushClear() { brush_clear_ = true; }
  Pixel BrushColor() const { return brush_; }
  bool BrushClear() const { return brush_clear_; }

  // The raster operation used by Draw for a bitmap that is not transparent. Starts SrcCopy.
  void SetCopyMode(RasterOp op) { copy_mode_ = op; }
  RasterOp CopyMode() const { return copy_mode_; }

  // Current point for MoveTo/LineTo. Starts at (0, 0).
  Point PenPos() const { return pen_pos_; }

  // Rectangle (L, T, R, B): the pen outlines x = L..R-1, y = T..B-1 (the outermost ring of the
  // box); the brush fills the pixels inside that ring. An empty box (R <= L or B <= T) draws
  // nothing.
  void Rectangle(int left, int top, int right, int bottom);

  // Ellipse (L, T, R, B): for an odd width and height, the ellipse around the box's centre pixel
  // whose diameters between pixel centres are R-L-1 and B-T-1; an even width (height) takes the
  // ellipse one pixel narrower (lower) and doubles its middle column (row), as the GDI does, so
  // the extreme pixels always touch columns L and R-1 and rows T and B-1. The outline holds the
  // pixels the midpoint ellipse steps through: where the curve is flat (slope at most 1 at the
  // pixel) each column takes its nearest row, where it is steep each row takes its nearest
  // column, ties outwards; a circle is exactly the midpoint circle. Computed row by row in exact
  // integer arithmetic, so only rows inside the bitmap cost time. Mirrored in both axes; swapping
  // width and height transposes it. The pen draws the outline, the brush one span per row inside
  // it. A box of width or height 2 or less draws as Rectangle; an empty box draws nothing.
  void Ellipse(int left, int top, int right, int bottom);

  // Polygon through the points, closed (the last point joins the first). Fill: pixel (x, y) is
  // inside when the integer point (x, y) is, with left and top edges included and right and bottom
  // edges excluded (even-odd rule). Then the pen draws every edge including the closing one, each
  // vertex once, so the polygon covers its whole closed outline. Fewer than 2 points draw nothing.
  void Polygon(std::span<const Point> points);

  // MoveTo sets the current point. LineTo draws a 1-pixel line from the current point to (x, y):
  // the start pixel is set, the end pixel is not; Bresenham with ties going to the smaller minor
  // coordinate, so a segment covers the same pixels whichever way it is drawn (up to its end
  // pixel). The end point becomes the current point.
  void MoveTo(int x, int y) { pen_pos_ = {x, y}; }
  void LineTo(int x, int y);

  // Rounded rectangle (L, T, R, B, w, h): the box L <= x < R, T <= y < B with each corner rounded
  // by a quarter of the Ellipse of a w x h box; w and h are clamped to the box's width and height
  // (which gives semicircular ends), so with w = R-L and h = B-T it is exactly that Ellipse. A
  // corner of width or height 2 or less is square. Brush inside, pen on the outline.
  void RoundRect(int left, int top, int right, int bottom, int ellipse_width, int ellipse_height);

  // Every pixel of the half-open box gets the brush colour; no outline. A clear brush draws
  // nothing.
  void FillRect(int left, int top, int right, int bottom);

  // Flood fill, surface kind: every pixel of colour `c` connected to (x, y) through pixels of
  // colour `c` by their four side neighbours gets the brush colour. Nothing happens when (x, y) is
  // outside, is not of colour `c`, or the brush is clear. Uses an explicit stack.
  void FloodFillSurface(int x, int y, Pixel c);

  // Flood fill, border kind: every pixel connected to (x, y) through pixels that are not of colour
  // `c`, by their four side neighbours, gets the brush colour. Nothing happens when (x, y) is
  // outside, is of colour `c`, or the brush is clear. Uses an explicit stack.
  void FloodFillBorder(int x, int y, Pixel c);

  // Draws `src` with its top-left pixel at (x, y), clipped to this bitmap: transparently when
  // src.Transparent() is set (see DrawTransparent, with src.TransparentColor()), otherwise opaquely
  // with the canvas's copy mode (see DrawWithOp).
  void Draw(int x, int y, const Bitmap& src);

  // Applies `op` to every destination pixel of the box of src's size placed at (x, y), clipped to
  // both bitmaps; destination pixels outside the box are untouched (see RasterOp.h). `src` may be
  // the canvas's own bitmap: it is then read as it was before the call.
  void DrawWithOp(int x, int y, const Bitmap& src, RasterOp op);

  // Copies every source pixel that is not exactly `transparent` onto the destination; the others
  // leave the destination unchanged (the top byte of `transparent` is ignored). Clipped like
  // DrawWithOp.
  void DrawTransparent(int x, int y, const Bitmap& src, Pixel transparent);

  // Reads one pixel (black outside the bitmap).
  Pixel PixelAt(int x, int y) const { return bitmap_->PixelAt(x, y); }

 private:
  Bitmap* bitmap_;
  Pixel pen_ = 0;
  Pixel brush_ = 0x00FFFFFF;
  bool brush_clear_ = false;
  RasterOp copy_mode_ = RasterOp::SrcCopy;
  Point pen_pos_{};
};

}  // namespace raster
