/*
 * Copies pictures between raster bitmaps and Qt images, pixel by pixel. Both copying conversions
 * to Qt share Convert and differ only in the function that maps a pixel; the version for a bitmap
 * given up by its caller rewrites the pixels in place instead. The way back drops alpha, so a
 * masked image does not regain its transparent colour.
 */
#include "platform/BitmapImage.h"

#include <QPixmap>
#include <QWidget>
#include <cstdlib>

namespace {

constexpr QRgb kOpaque = 0xFF000000u;

QRgb Opaque(raster::Pixel p) { return kOpaque | p; }

// A pixel of a masked image: fully transparent where it has the transparent colour, else opaque.
QRgb Masked(raster::Pixel p, raster::Pixel transparent) {
  // The whole word is compared, which is why callers first mask the colour down to its RGB bits.
  return p == transparent ? QRgb{0} : Opaque(p);
}

// Every pixel of `box` (inside both) of `bitmap`, passed through `pixel_of`, into the same place
// of `image`.
void ConvertBox(const raster::Bitmap& bitmap, raster::Box box, QImage& image, auto&& pixel_of) {
  for (int y = box.top; y < box.bottom; ++y) {
    const raster::Pixel* src = bitmap.Row(y);
    auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = box.left; x < box.right; ++x) dst[x] = pixel_of(src[x]);
  }
}

QImage Convert(const raster::Bitmap& bitmap, QImage::Format format, auto&& pixel_of) {
  if (bitmap.IsEmpty()) return QImage();
  // The new image's memory is uninitialised; the box below covers all of it.
  QImage image(bitmap.Width(), bitmap.Height(), format);
  ConvertBox(bitmap, raster::Box{0, 0, bitmap.Width(), bitmap.Height()}, image, pixel_of);
  return image;
}

}  // namespace

QImage ToQImage(const raster::Bitmap& bitmap) {
  return Convert(bitmap, QImage::Format_RGB32, Opaque);
}

QImage ToMaskedQImage(const raster::Bitmap& bitmap, raster::Pixel transparent) {
  transparent &= raster::kRgbMask;
  return Convert(bitmap, QImage::Format_ARGB32_Premultiplied,
                 [transparent](raster::Pixel p) { return Masked(p, transparent); });
}

QImage ToMaskedQImage(raster::Bitmap&& bitmap, raster::Pixel transparent) {
  if (bitmap.IsEmpty()) return QImage();
  transparent &= raster::kRgbMask;
  // Read before the pixels are released, while the bitmap still describes them.
  const int width = bitmap.Width(), height = bitmap.Height();
  raster::Pixel* pixels = bitmap.ReleasePixels();
  for (std::size_t i = 0, n = static_cast<std::size_t>(width) * height; i < n; ++i)
    pixels[i] = Masked(pixels[i], transparent);
  // The image does not copy the buffer but owns it from here: Qt runs the cleanup function when
  // the last image sharing it goes away. The stride assumes rows that follow each other without
  // padding.
  return QImage(
      reinterpret_cast<uchar*>(pixels), width, height,
      width * static_cast<int>(sizeof(raster::Pixel)), QImage::Format_ARGB32_Premultiplied,
      [](void* data) { std::free(data); }, pixels);
}

raster::Bitmap FromQImage(const QImage& image) {
  if (image.isNull()) return raster::Bitmap();
  // RGB32 keeps the stored RGB values as they are (no composition with a background).
  const QImage rgb =
      image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
          ? image
          : image.convertToFormat(QImage::Format_ARGB32);
  raster::Bitmap bitmap(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    raster::Pixel* dst = bitmap.Row(y);
    for (int x = 0; x < rgb.width(); ++x) dst[x] = src[x] & raster::kRgbMask;
  }
  return bitmap;
}

raster::Bitmap GrabBitmap(QWidget& widget) { return FromQImage(widget.grab().toImage()); }
