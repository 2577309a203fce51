// Writes the about box's emblem and the application icon into the resource folder given as the
// only argument: bitmap/EMBLEM.bmp (96 x 96, 24-bit), icon/MAINICON.ico (32 x 32, 16 colours,
// with its mask) and icon/MAINICON.bmp (the same picture, 24-bit, on its key colour).

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "raster/BmpFile.h"
#include "tools/emblem/Emblem.h"
#include "tools/emblem/EmblemPalette.h"
#include "tools/emblem/IcoFile.h"
#include "tools/emblem/MainIcon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " RESOURCE_FOLDER\n";
    return 2;
  }
  try {
    const std::filesystem::path root = argv[1];
    std::filesystem::create_directories(root / "bitmap");
    std::filesystem::create_directories(root / "icon");
    raster::WriteBmpFile((root / "bitmap" / "EMBLEM.bmp").string(), emblem::DrawEmblem());

    const raster::Bitmap icon = emblem::DrawMainIcon();
    raster::WriteBmpFile((root / "icon" / "MAINICON.bmp").string(), icon);
    const auto ico = emblem::EncodeIco4(icon, emblem::kVgaPalette, emblem::kIconKey);
    const std::filesystem::path ico_path = root / "icon" / "MAINICON.ico";
    std::ofstream file(ico_path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(ico.data()), static_cast<std::streamsize>(ico.size()));
    if (!file.flush()) {
      std::cerr << argv[0] << ": cannot write " << ico_path << '\n';
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << argv[0] << ": " << e.what() << '\n';
    return 1;
  }
  return 0;
}
