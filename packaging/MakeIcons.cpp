// Writes the desktop icons of the hicolor theme from the program's 32 x 32 icon picture:
//   make_icons MAINICON.bmp OUTPUT_FOLDER
// makes OUTPUT_FOLDER/<n>x<n>/apps/figuron.png for n = 16, 32, 48, 64, 128 and 256. The colour of
// the picture's bottom-left pixel is its background and becomes fully transparent, as in the
// program's own window icon.

#include <QImage>
#include <QString>
#include <exception>
#include <filesystem>
#include <iostream>

#include "raster/Bitmap.h"
#include "raster/BmpFile.h"

namespace {

constexpr int kSourceSize = 32;
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// Nearest-neighbour scaling of the square source to size x size: target pixel (x, y) takes source
// pixel (x * 32 / size, y * 32 / size). Halving keeps every other pixel, 1.5 times repeats every
// second pixel once more, whole factors repeat each pixel into a block; no colour is blended.
QImage ScaledIcon(const raster::Bitmap& source, int size) {
  const raster::Pixel key = source.PixelAt(0, source.Height() - 1);
  QImage image(size, size, QImage::Format_ARGB32);
  for (int y = 0; y < size; ++y) {
    const raster::Pixel* row = source.Row(y * kSourceSize / size);
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size; ++x) {
      const raster::Pixel p = row[x * kSourceSize / size];
      out[x] = p == key ? qRgba(0, 0, 0, 0)
                        : qRgb(raster::RedOf(p), raster::GreenOf(p), raster::BlueOf(p));
    }
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " MAINICON.bmp OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    const raster::Bitmap source = raster::ReadBmpFile(argv[1]);
    if (source.Width() != kSourceSize || source.Height() != kSourceSize) {
      std::cerr << argv[0] << ": " << argv[1] << " is " << source.Width() << " x "
                << source.Height() << " pixels, the icon must be " << kSourceSize << " x "
                << kSourceSize << '\n';
      return 1;
    }
    const std::filesystem::path root = argv[2];
    for (const int size : kIconSizes) {
      const std::string name = std::to_string(size) + "x" + std::to_string(size);
      const std::filesystem::path folder = root / name / "apps";
      std::filesystem::create_directories(folder);
      const std::filesystem::path file = folder / "figuron.png";
      if (!ScaledIcon(source, size).save(QString::fromStdString(file.string()), "PNG")) {
        std::cerr << argv[0] << ": cannot write " << file << '\n';
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::cerr << argv[0] << ": " << e.what() << '\n';
    return 1;
  }
  return 0;
}
