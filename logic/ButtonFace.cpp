#include "logic/ButtonFace.h"

#include "logic/Colors.h"
#include "raster/Canvas.h"

namespace figuron {

raster::Bitmap MakeButtonFace(int width, int height, bool raised, raster::Pixel face_colour,
                              const FaceColors& system) {
  const int w = width;
  const int h = height;
  raster::Bitmap face(w, h, kWhite);
  raster::Canvas canvas(face);
  canvas.SetBrushColor(kWhite);
  canvas.FillRect(0, 0, w, h);

  // The dividing line splits the rim into an upper-left and a lower-right part.
  canvas.SetPenColor(system.button_face);
  canvas.MoveTo(h / 2, 6 * h / 5 - 7);
  canvas.LineTo(3 * h / 20 + 3, 17 * h / 20 - 3);
  canvas.LineTo(h / 2, 5);
  canvas.LineTo(w, 5);

  const raster::Point top_left{0, 0};
  const raster::Point bottom_right{w - 1, h - 1};
  const raster::Point first = raised ? top_left : bottom_right;
  const raster::Point second = raised ? bottom_right : top_left;
  canvas.SetBrushColor(system.button_face);
  canvas.FloodFillSurface(first.x, first.y, kWhite);
  canvas.SetBrushColor(system.button_shadow);
  canvas.FloodFillSurface(second.x, second.y, kWhite);

  // Outer outline only, then the plate in the face colour.
  canvas.SetBrushClear();
  canvas.SetPenColor(kBlack);
  canvas.RoundRect(0, 0, w - 1, h - 1, h, h);
  canvas.SetBrushColor(face_colour);
  canvas.RoundRect(5, 5, w - 6, h - 6, h - 10, h - 10);

  // Everything outside the outer outline becomes white (transparent) again.
  canvas.SetBrushColor(kWhite);
  canvas.FloodFillBorder(w - 1, h - 1, kBlack);
  canvas.FloodFillBorder(0, h - 1, kBlack);
  canvas.FloodFillBorder(w - 1, 0, kBlack);
  canvas.FloodFillBorder(0, 0, kBlack);
  return face;
}

}  // namespace figuron
