// Writes the 25 target pictures TEST11.bmp .. TEST55.bmp into the folder given as the only
// argument, each composed from the target table with the same stamps a pupil's click makes.

#include <exception>
#include <filesystem>
#include <iostream>

#include "logic/TargetTable.h"
#include "logic/Targets.h"
#include "raster/BmpFile.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const figuron::TargetPicture& target : figuron::TargetTable) {
      const std::string name = figuron::TargetResourceName(target.task, target.variant);
      raster::WriteBmpFile((folder / (name + ".bmp")).string(), figuron::ComposeTarget(target));
    }
  } catch (const std::exception& e) {
    std::cerr << argv[0] << ": " << e.what() << '\n';
    return 1;
  }
  return 0;
}
