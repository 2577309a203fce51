#include "tools/emblem/MainIcon.h"

#include "raster/Canvas.h"
#include "tools/emblem/EmblemPalette.h"

namespace emblem {

raster::Bitmap DrawMainIcon() {
  constexpr raster::Pixel kBlack = kVgaPalette[0];
  constexpr raster::Pixel kGrey = kVgaPalette[8];
  constexpr raster::Pixel kBlue = kVgaPalette[12];
  raster::Bitmap icon(kIconSize, kIconSize, kIconKey);
  raster::Canvas canvas(icon);

  // The union's shadow, two pixels down and to the right.
  canvas.SetPenColor(kGrey);
  canvas.SetBrushColor(kGrey);
  canvas.Rectangle(4, 4, 24, 24);
  canvas.Rectangle(12, 12, 32, 32);

  // Both squares filled, then both outlines over the fill, as the OR pictogram shows them.
  canvas.SetPenColor(kBlack);
  canvas.SetBrushColor(kBlue);
  canvas.Rectangle(2, 2, 22, 22);
  canvas.Rectangle(10, 10, 30, 30);
  canvas.SetBrushClear();
  canvas.Rectangle(2, 2, 22, 22);
  return icon;
}

}  // namespace emblem
