/*
 * Manages the pixel block of a bitmap and the size that goes with it. Allocation goes through
 * SetSize, which the sizing and copying constructors also use. Throughout, Count() must agree with
 * the block held: a null block goes with a count of 0, and the code that gives up a block also
 * resets the size.
 */
#include "raster/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace raster {

Bitmap::Bitmap(int width, int height, Pixel fill) { SetSize(width, height, fill); }

Bitmap::Bitmap(const Bitmap& other)
    : transparent_(other.transparent_),
      mode_(other.mode_),
      fixed_transparent_(other.fixed_transparent_) {
  SetSize(other.width_, other.height_);
  if (Count() > 0) std::memcpy(pixels_.get(), other.pixels_.get(), Count() * sizeof(Pixel));
}

Bitmap& Bitmap::operator=(const Bitmap& other) {
  // The copy is complete before the move replaces this bitmap, so a failed allocation leaves the
  // old contents in place.
  if (this != &other) *this = Bitmap(other);
  return *this;
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      pixels_(std::move(other.pixels_)),
      transparent_(other.transparent_),
      mode_(other.mode_),
      fixed_transparent_(other.fixed_transparent_) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
  width_ = std::exchange(other.width_, 0);
  height_ = std::exchange(other.height_, 0);
  pixels_ = std::move(other.pixels_);
  transparent_ = other.transparent_;
  mode_ = other.mode_;
  fixed_transparent_ = other.fixed_transparent_;
  return *this;
}

bool operator==(const Bitmap& a, const Bitmap& b) {
  // Transparency settings do not take part in the comparison; two bitmaps without pixels need only
  // equal sizes.
  return a.width_ == b.width_ && a.height_ == b.height_ &&
         (a.Count() == 0 ||
          std::memcmp(a.pixels_.get(), b.pixels_.get(), a.Count() * sizeof(Pixel)) == 0);
}

Pixel* Bitmap::ReleasePixels() {
  width_ = height_ = 0;
  return pixels_.release();
}

void Bitmap::SetSize(int width, int height, Pixel fill) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  const std::size_t count = static_cast<std::size_t>(width) * height;
  // The old block is freed before the new one is requested, so both never exist at once. If the
  // allocation then fails, the bitmap is left empty but consistent.
  pixels_.reset();
  width_ = height_ = 0;
  if (count > 0) {
    // A fresh zeroed block; calloc hands out untouched pages without writing them.
    pixels_.reset(static_cast<Pixel*>(std::calloc(count, sizeof(Pixel))));
    if (!pixels_) throw std::bad_alloc();
  }
  width_ = width;
  height_ = height;
  // A black fill is skipped because the block is already zero, and writing it would touch every
  // page.
  if ((fill & kRgbMask) != 0) Fill(fill);
}

void Bitmap::Fill(Pixel p) { std::fill(Data(), Data() + Count(), p & kRgbMask); }

Pixel Bitmap::TransparentColor() const {
  if (mode_ == TransparentMode::Fixed) return fixed_transparent_;
  return IsEmpty() ? 0 : Row(height_ - 1)[0];
}

long long Bitmap::CountNot(Pixel p) const {
  return static_cast<long long>(
      std::count_if(Data(), Data() + Count(), [p](Pixel q) { return q != p; }));
}

}  // namespace raster
