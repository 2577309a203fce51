#include "raster/Bitmap.h"

#include <algorithm>

namespace raster {

Bitmap::Bitmap(int width, int height, Pixel fill) { SetSize(width, height, fill); }

void Bitmap::SetSize(int width, int height, Pixel fill) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(static_cast<std::size_t>(width_) * height_, fill & kRgbMask);
}

void Bitmap::Fill(Pixel p) { std::fill(pixels_.begin(), pixels_.end(), p & kRgbMask); }

Pixel Bitmap::TransparentColor() const {
  if (mode_ == TransparentMode::Fixed) return fixed_transparent_;
  return IsEmpty() ? 0 : Row(height_ - 1)[0];
}

long long Bitmap::CountNot(Pixel p) const {
  return static_cast<long long>(std::count_if(pixels_.begin(), pixels_.end(),
                                              [p](Pixel q) { return q != p; }));
}

}  // namespace raster
