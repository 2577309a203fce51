#include "raster/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace raster {

Box Union(Box a, Box b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

Box Intersect(Box a, Box b) {
  const Box box{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
  return box.IsEmpty() ? Box{} : box;
}

namespace {

// Coordinates are widened before any arithmetic, so sums and differences of int coordinates never
// overflow; products of two differences need 128 bits.
using i64 = std::int64_t;
__extension__ using i128 = __int128;
__extension__ using u128 = unsigned __int128;

// Floor and ceiling of n / d for d > 0 (C++ division truncates towards zero).
i128 FloorDiv(i128 n, i128 d) {
  const i128 q = n / d;
  return (n % d != 0 && n < 0) ? q - 1 : q;
}
i128 CeilDiv(i128 n, i128 d) { return -FloorDiv(-n, d); }

// Largest integer r with r * r <= n, exact for every 128-bit n: a floating-point estimate, one
// Newton step when the estimate may be off by more than 1, then a final correction.
u128 Isqrt(u128 n) {
  constexpr u128 kMaxRoot = (u128{1} << 64) - 1;
  u128 r = std::min(static_cast<u128>(std::sqrt(static_cast<double>(n))), kMaxRoot);
  if (r != 0 && (n >> 100) != 0) r = std::min((r + n / r) / 2, kMaxRoot);
  while (r * r > n) --r;
  while (r < kMaxRoot && (r + 1) * (r + 1) <= n) ++r;
  return r;
}

// Sets columns x0..x1 (both included) of row y to p, clipped to the bitmap.
void Span(Bitmap& bitmap, i64 y, i64 x0, i64 x1, Pixel p) {
  if (y < 0 || y >= bitmap.Height()) return;
  x0 = std::max<i64>(x0, 0);
  x1 = std::min<i64>(x1, bitmap.Width() - 1);
  if (x0 > x1) return;
  Pixel* row = bitmap.Row(static_cast<int>(y));
  std::fill(row + x0, row + x1 + 1, p);
}

// Calls plot(x, y) for every pixel of the segment a -> b that lies inside the bitmap, a included
// and b excluded. Along the major axis every coordinate is visited once; the minor coordinate is
// the one nearest to the exact line, ties going to the smaller one. It is computed from the
// endpoint with the smaller major coordinate, so the pixels do not depend on the direction of
// drawing.
template <class Plot>
void ForEachLinePixel(const Bitmap& bitmap, i64 ax, i64 ay, i64 bx, i64 by, Plot plot) {
  const i64 dx = bx - ax;
  const i64 dy = by - ay;
  if (dx == 0 && dy == 0) return;
  const bool x_major = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  const i64 m0 = x_major ? ax : ay, n0 = x_major ? ay : ax;
  const i64 m1 = x_major ? bx : by, n1 = x_major ? by : bx;
  const i64 major_size = x_major ? bitmap.Width() : bitmap.Height();
  const i64 minor_size = x_major ? bitmap.Height() : bitmap.Width();

  const i64 base_m = std::min(m0, m1);
  const i64 base_n = m0 < m1 ? n0 : n1;
  const i128 run = m0 < m1 ? m1 - m0 : m0 - m1;  // > 0
  const i128 rise = m0 < m1 ? n1 - n0 : n0 - n1;

  i64 lo = m0 < m1 ? m0 : m1 + 1;
  i64 hi = m0 < m1 ? m1 - 1 : m0;
  lo = std::max<i64>(lo, 0);
  hi = std::min<i64>(hi, major_size - 1);
  for (i64 m = lo; m <= hi; ++m) {
    // ceil(t - 1/2) with t = (m - base_m) * rise / run: nearest, ties to the smaller value.
    const i64 n = base_n + static_cast<i64>(CeilDiv(2 * (m - base_m) * rise - run, 2 * run));
    if (n < 0 || n >= minor_size) continue;
    if (x_major)
      plot(m, n);
    else
      plot(n, m);
  }
}

void PlotLine(Bitmap& bitmap, i64 ax, i64 ay, i64 bx, i64 by, Pixel p) {
  ForEachLinePixel(bitmap, ax, ay, bx, by,
                   [&bitmap, p](i64 x, i64 y) { bitmap.Row(static_cast<int>(y))[x] = p; });
}

// One quadrant of the ellipse with integer semi-axes a and b >= 1 around a centre pixel (the
// ellipse of a (2a + 1) x (2b + 1) box), in pixel offsets x, y >= 0 from the centre. Where the
// curve is flat (slope at most 1 at the pixel) each column takes the row nearest to the curve,
// where it is steep (slope at least 1) each row takes the nearest column, ties going outwards:
// the pixels the midpoint ellipse steps through. Each row is found on its own with exact integer
// arithmetic; both rules read alike for rows and columns, so swapping a and b transposes the
// pixels.
class EllipseQuadrant {
 public:
  EllipseQuadrant(i64 a, i64 b)
      : a_(a), aa_(static_cast<u128>(a) * a), bb_(static_cast<u128>(b) * b), b_(b) {}

  // How many columns row r (0 = the top or bottom row, counting inwards) stays inside the
  // leftmost and rightmost columns.
  i64 Inset(i64 r) const {
    const i64 y = b_ - r;
    return y <= 0 ? 0 : a_ - Extent(y);
  }

 private:
  // The outermost x of row y (1 <= y <= b).
  i64 Extent(i64 y) const {
    const u128 yy = static_cast<u128>(y);
    // Flat pixels: the columns whose nearest row is y (after the last column reaching half a row
    // above it, up to the last one reaching half a row below), as long as b^2 x <= a^2 y.
    const i64 flat_first = y == b_ ? 0 : ColumnsReaching(2 * y + 1) + 1;
    const i64 flat_last = std::min(ColumnsReaching(2 * y - 1), static_cast<i64>(aa_ * yy / bb_));
    // The steep pixel: the column nearest to the curve, floor(u + 1/2), if b^2 x >= a^2 y.
    const i64 nearest =
        (static_cast<i64>(Isqrt(4 * aa_ * (bb_ - yy * yy)) / static_cast<u128>(b_)) + 1) / 2;
    const bool steep = bb_ * static_cast<u128>(nearest) >= aa_ * yy;
    i64 e = flat_first <= flat_last ? flat_last : -1;
    if (steep || e < 0) e = std::max(e, nearest);
    return std::min(a_, e);
  }

  // The last column whose curve height is at least h2 / 2 (0 <= h2 <= 2b):
  // 4 b^2 x^2 <= a^2 (4 b^2 - h2^2).
  i64 ColumnsReaching(i64 h2) const {
    const u128 hh = static_cast<u128>(h2) * static_cast<u128>(h2);
    return static_cast<i64>(Isqrt(aa_ * (4 * bb_ - hh)) / (2 * static_cast<u128>(b_)));
  }

  i64 a_;
  u128 aa_;
  u128 bb_;
  i64 b_;
};

// The shape drawn by Rectangle, Ellipse and RoundRect: row y (top <= y < bottom) covers the
// columns left + inset(y) .. right - 1 - inset(y). A pixel whose four side neighbours all belong to
// the shape gets the brush (one span per row); the others, the shape's 1-pixel rim, get the pen.
// Only rows inside the bitmap are visited.
template <class Inset>
void DrawRows(Bitmap& bitmap, i64 left, i64 top, i64 right, i64 bottom, Pixel pen,
              const Pixel* brush, Inset inset) {
  struct Cols {
    i64 lo, hi;
  };
  auto cols = [&](i64 y) -> Cols {
    if (y < top || y >= bottom)
      return {std::numeric_limits<i64>::max(), std::numeric_limits<i64>::min()};
    const i64 d = inset(y);
    return {left + d, right - 1 - d};
  };
  const i64 y0 = std::max<i64>(top, 0);
  const i64 y1 = std::min<i64>(bottom, bitmap.Height()) - 1;
  if (y0 > y1 || right <= left) return;
  Cols above = cols(y0 - 1), here = cols(y0);
  for (i64 y = y0; y <= y1; ++y) {
    const Cols below = cols(y + 1);
    const i64 fill_lo = std::max({here.lo + 1, above.lo, below.lo});
    const i64 fill_hi = std::min({here.hi - 1, above.hi, below.hi});
    if (fill_lo > fill_hi) {
      Span(bitmap, y, here.lo, here.hi, pen);
    } else {
      Span(bitmap, y, here.lo, fill_lo - 1, pen);
      if (brush != nullptr) Span(bitmap, y, fill_lo, fill_hi, *brush);
      Span(bitmap, y, fill_hi + 1, here.hi, pen);
    }
    above = here;
    here = below;
  }
}

// Rectangle, Ellipse and RoundRect: the box with its corners rounded by the ellipse of a
// corner_w x corner_h box, clamped to the box; a corner of width or height 2 or less is square.
// An even corner size takes the ellipse one pixel smaller, centred on a pixel, with its middle
// column (or row) doubled; measuring insets from both sides of the box does exactly that.
void DrawRounded(Bitmap& bitmap, i64 left, i64 top, i64 right, i64 bottom, i64 corner_w,
                 i64 corner_h, Pixel pen, const Pixel* brush) {
  if (right <= left || bottom <= top) return;
  corner_w = std::clamp<i64>(corner_w, 0, right - left);
  corner_h = std::clamp<i64>(corner_h, 0, bottom - top);
  if (corner_w <= 2 || corner_h <= 2) {
    DrawRows(bitmap, left, top, right, bottom, pen, brush, [](i64) { return i64{0}; });
    return;
  }
  const EllipseQuadrant corner((corner_w - 1) / 2, (corner_h - 1) / 2);
  DrawRows(bitmap, left, top, right, bottom, pen, brush,
           [&](i64 y) { return corner.Inset(std::min(y - top, bottom - 1 - y)); });
}

// Even-odd fill of a polygon: pixel (x, y) is inside when the point (x, y) is, left and top edges
// included, right and bottom edges excluded. An edge from y0 to y1 crosses the rows y0 <= y < y1
// (horizontal edges none); the pixels of a row lie between pairs of crossings, from the first
// integer at or right of one crossing to the last integer left of the next.
void FillPolygon(Bitmap& bitmap, std::span<const Point> points, Pixel p) {
  i64 y_min = points[0].y, y_max = points[0].y;
  for (const Point& q : points) {
    y_min = std::min<i64>(y_min, q.y);
    y_max = std::max<i64>(y_max, q.y);
  }
  const i64 y0 = std::max<i64>(y_min, 0);
  const i64 y1 = std::min<i64>(y_max, bitmap.Height()) - 1;
  std::vector<i64> crossings;
  for (i64 y = y0; y <= y1; ++y) {
    crossings.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Point a = points[i];
      const Point b = points[(i + 1) % points.size()];
      if (a.y == b.y || y < std::min(a.y, b.y) || y >= std::max(a.y, b.y)) continue;
      const i128 num = static_cast<i128>(y - a.y) * (static_cast<i64>(b.x) - a.x);
      const i64 den = static_cast<i64>(b.y) - a.y;
      crossings.push_back(a.x +
                          static_cast<i64>(den > 0 ? CeilDiv(num, den) : CeilDiv(-num, -den)));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2)
      Span(bitmap, y, crossings[k], crossings[k + 1] - 1, p);
  }
}

// Fills the 4-connected area of pixels accepted by `inside` that holds (x, y), one row span at a
// time. Seeds wait on a heap-allocated stack and filled pixels are marked, so the fill ends even
// when the new colour is still accepted, and no area is too big for it.
template <class Inside>
void Flood(Bitmap& bitmap, int x, int y, Pixel p, Inside inside) {
  if (!bitmap.Contains(x, y) || !inside(bitmap.Row(y)[x])) return;
  const int w = bitmap.Width(), h = bitmap.Height();
  std::vector<std::uint8_t> done(static_cast<std::size_t>(w) * h, 0);
  auto open = [&](int cx, int cy) {
    return done[static_cast<std::size_t>(cy) * w + cx] == 0 && inside(bitmap.Row(cy)[cx]);
  };
  std::vector<Point> seeds{{x, y}};
  while (!seeds.empty()) {
    const Point s = seeds.back();
    seeds.pop_back();
    if (!open(s.x, s.y)) continue;
    int lo = s.x, hi = s.x;
    while (lo > 0 && open(lo - 1, s.y)) --lo;
    while (hi < w - 1 && open(hi + 1, s.y)) ++hi;
    Pixel* row = bitmap.Row(s.y);
    std::fill(row + lo, row + hi + 1, p);
    std::uint8_t* marks = done.data() + static_cast<std::size_t>(s.y) * w;
    std::fill(marks + lo, marks + hi + 1, std::uint8_t{1});
    // A seed for each run of open pixels next to the span, at the run's left end.
    for (int ny : {s.y - 1, s.y + 1}) {
      if (ny < 0 || ny >= h) continue;
      bool left_open = false;
      for (int cx = lo; cx <= hi; ++cx) {
        const bool here = open(cx, ny);
        if (here && !left_open) seeds.push_back({cx, ny});
        left_open = here;
      }
    }
  }
}

// The part of a blit of `src` at (x, y) that lies inside both bitmaps.
struct BlitBox {
  int dst_x = 0, dst_y = 0, src_x = 0, src_y = 0, width = 0, height = 0;
};
BlitBox ClipBlit(const Bitmap& dst, i64 x, i64 y, const Bitmap& src) {
  const i64 x0 = std::max<i64>(x, 0), y0 = std::max<i64>(y, 0);
  const i64 x1 = std::min<i64>(x + src.Width(), dst.Width());
  const i64 y1 = std::min<i64>(y + src.Height(), dst.Height());
  if (x1 <= x0 || y1 <= y0) return {};
  return {static_cast<int>(x0),     static_cast<int>(y0),      static_cast<int>(x0 - x),
          static_cast<int>(y0 - y), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
}

}  // namespace

void Canvas::Rectangle(int left, int top, int right, int bottom) {
  DrawRounded(*bitmap_, left, top, right, bottom, 0, 0, pen_, brush_clear_ ? nullptr : &brush_);
}

void Canvas::Ellipse(int left, int top, int right, int bottom) {
  DrawRounded(*bitmap_, left, top, right, bottom, i64{right} - left, i64{bottom} - top, pen_,
              brush_clear_ ? nullptr : &brush_);
}

void Canvas::RoundRect(int left, int top, int right, int bottom, int ellipse_width,
                       int ellipse_height) {
  DrawRounded(*bitmap_, left, top, right, bottom, ellipse_width, ellipse_height, pen_,
              brush_clear_ ? nullptr : &brush_);
}

void Canvas::Polygon(std::span<const Point> points) {
  if (points.size() < 2) return;
  if (!brush_clear_) FillPolygon(*bitmap_, points, brush_);
  // Each edge from its start, without its end: the next edge starts there.
  bool drawn = false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point a = points[i];
    const Point b = points[(i + 1) % points.size()];
    if (a == b) continue;
    PlotLine(*bitmap_, a.x, a.y, b.x, b.y, pen_);
    drawn = true;
  }
  // All points equal: the outline is that one pixel.
  if (!drawn) bitmap_->SetPixel(points[0].x, points[0].y, pen_);
}

void Canvas::LineTo(int x, int y) {
  PlotLine(*bitmap_, pen_pos_.x, pen_pos_.y, x, y, pen_);
  pen_pos_ = {x, y};
}

void Canvas::FillRect(int left, int top, int right, int bottom) {
  if (brush_clear_) return;
  const i64 y0 = std::max(top, 0), y1 = std::min(bottom, bitmap_->Height());
  for (i64 y = y0; y < y1; ++y) Span(*bitmap_, y, left, i64{right} - 1, brush_);
}

void Canvas::FloodFillSurface(int x, int y, Pixel c) {
  if (brush_clear_) return;
  c &= kRgbMask;
  Flood(*bitmap_, x, y, brush_, [c](Pixel q) { return q == c; });
}

void Canvas::FloodFillBorder(int x, int y, Pixel c) {
  if (brush_clear_) return;
  c &= kRgbMask;
  Flood(*bitmap_, x, y, brush_, [c](Pixel q) { return q != c; });
}

void Canvas::Draw(int x, int y, const Bitmap& src) {
  if (src.Transparent())
    DrawTransparent(x, y, src, src.TransparentColor());
  else
    DrawWithOp(x, y, src, copy_mode_);
}

void Canvas::DrawWithOp(int x, int y, const Bitmap& src, RasterOp op) {
  // Drawing a bitmap onto itself reads from a copy, so overlapping rows are not read after being
  // written.
  if (&src == bitmap_ && op != RasterOp::DstInvert) {
    const Bitmap copy = src;
    DrawWithOp(x, y, copy, op);
    return;
  }
  const BlitBox box = ClipBlit(*bitmap_, x, y, src);
  for (int r = 0; r < box.height; ++r)
    ApplyRasterOp(op, bitmap_->Row(box.dst_y + r) + box.dst_x, src.Row(box.src_y + r) + box.src_x,
                  box.width);
}

void Canvas::DrawTransparent(int x, int y, const Bitmap& src, Pixel transparent) {
  if (&src == bitmap_) {
    const Bitmap copy = src;
    DrawTransparent(x, y, copy, transparent);
    return;
  }
  transparent &= kRgbMask;
  const BlitBox box = ClipBlit(*bitmap_, x, y, src);
  for (int r = 0; r < box.height; ++r) {
    Pixel* d = bitmap_->Row(box.dst_y + r) + box.dst_x;
    const Pixel* s = src.Row(box.src_y + r) + box.src_x;
    ApplyTransparentRow(d, s, box.width, transparent);
  }
}

}  // namespace raster
