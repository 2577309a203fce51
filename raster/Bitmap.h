#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace raster {

// A pixel is a 24-bit RGB value held in a 32-bit word: 0x00RRGGBB. The top byte is always zero.
using Pixel = std::uint32_t;

constexpr Pixel kRgbMask = 0x00FFFFFFu;

constexpr Pixel Rgb(int r, int g, int b) {
  return (static_cast<Pixel>(r & 0xFF) << 16) | (static_cast<Pixel>(g & 0xFF) << 8) |
         static_cast<Pixel>(b & 0xFF);
}
constexpr int RedOf(Pixel p) { return static_cast<int>((p >> 16) & 0xFF); }
constexpr int GreenOf(Pixel p) { return static_cast<int>((p >> 8) & 0xFF); }
constexpr int BlueOf(Pixel p) { return static_cast<int>(p & 0xFF); }

// How a bitmap that is drawn transparently picks the colour it skips.
enum class TransparentMode {
  Auto,   // the colour of the bottom-left pixel
  Fixed,  // the colour set with SetTransparentColor
};

// An owned W x H raster of pixels, row-major, top row first. A bitmap also carries the transparency
// settings that a canvas honours when the bitmap is drawn onto another one; copying a bitmap copies
// them too.
class Bitmap {
 public:
  Bitmap() = default;
  // A bitmap of the given size with every pixel set to `fill`. Negative sizes count as 0.
  Bitmap(int width, int height, Pixel fill = 0);
  Bitmap(const Bitmap& other);
  Bitmap& operator=(const Bitmap& other);
  Bitmap(Bitmap&& other) noexcept;
  Bitmap& operator=(Bitmap&& other) noexcept;
  ~Bitmap() = default;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsEmpty() const { return width_ == 0 || height_ == 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Resizes to width x height; every pixel becomes `fill` (the old contents are dropped).
  void SetSize(int width, int height, Pixel fill = 0);

  // Row access for the hot paths: Width() pixels, y must be inside the bitmap.
  Pixel* Row(int y) { return pixels_.get() + static_cast<std::size_t>(y) * width_; }
  const Pixel* Row(int y) const { return pixels_.get() + static_cast<std::size_t>(y) * width_; }
  Pixel* Data() { return pixels_.get(); }
  const Pixel* Data() const { return pixels_.get(); }

  // Single-pixel access. PixelAt outside the bitmap answers 0 (black); SetPixel outside does
  // nothing.
  Pixel PixelAt(int x, int y) const { return Contains(x, y) ? Row(y)[x] : 0; }
  void SetPixel(int x, int y, Pixel p) {
    if (Contains(x, y)) Row(y)[x] = p & kRgbMask;
  }

  // Every pixel set to `p`.
  void Fill(Pixel p);

  // Hands the pixels over to the caller, who frees them with std::free; the bitmap is left empty.
  // For turning a finished picture into another kind of image without a second copy of it.
  Pixel* ReleasePixels();

  // Transparency settings used when this bitmap is drawn onto a canvas.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool on) { transparent_ = on; }
  TransparentMode GetTransparentMode() const { return mode_; }
  void SetTransparentMode(TransparentMode mode) { mode_ = mode; }
  // Setting a colour also switches the mode to Fixed, as the class library does.
  void SetTransparentColor(Pixel p) {
    fixed_transparent_ = p & kRgbMask;
    mode_ = TransparentMode::Fixed;
  }
  // The colour skipped when drawn transparently: the fixed colour, or the bottom-left pixel (black
  // for an empty bitmap) in Auto mode.
  Pixel TransparentColor() const;

  // Number of pixels that differ from `p`; handy for tests and signatures.
  long long CountNot(Pixel p) const;

  friend bool operator==(const Bitmap& a, const Bitmap& b);

 private:
  int width_ = 0;
  int height_ = 0;
  struct Free {
    void operator()(Pixel* p) const { std::free(p); }
  };
  std::size_t Count() const { return static_cast<std::size_t>(width_) * height_; }
  // A black bitmap comes from calloc: its pages stay the system's zero pages until drawn on.
  std::unique_ptr<Pixel[], Free> pixels_;
  bool transparent_ = false;
  TransparentMode mode_ = TransparentMode::Auto;
  Pixel fixed_transparent_ = 0;
};

}  // namespace raster
