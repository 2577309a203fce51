#include "logic/WorkArea.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <vector>

#include "logic/Colors.h"
#include "logic/Composition.h"
#include "logic/Display.h"
#include "logic/Targets.h"

namespace figuron {

namespace {

constexpr raster::Box kWholeArea{0, 0, kWorkAreaWidth, kWorkAreaHeight};

// A black bitmap of the area's size, drawn with black transparent.
raster::Bitmap BlackArea() {
  raster::Bitmap bitmap(kWorkAreaWidth, kWorkAreaHeight, kBlack);
  bitmap.SetTransparentColor(kBlack);
  bitmap.SetTransparent(true);
  return bitmap;
}

// Whether any pixel of `box` (inside an area-sized bitmap) is not black. Rows are compared with a
// black row, which the library compares many pixels a step, and the search stops at the first.
bool AnySet(const raster::Bitmap& bitmap, raster::Box box) {
  static const std::array<raster::Pixel, kWorkAreaWidth> kBlackRow{};
  if (box.IsEmpty()) return false;
  const std::size_t bytes = sizeof(raster::Pixel) * static_cast<std::size_t>(box.right - box.left);
  for (int y = box.top; y < box.bottom; ++y)
    if (std::memcmp(bitmap.Row(y) + box.left, kBlackRow.data(), bytes) != 0) return true;
  return false;
}

// Whether any pixel of the area outside `box` is not black.
bool AnySetOutside(const raster::Bitmap& bitmap, raster::Box box) {
  const raster::Box outside[] = {{0, 0, kWorkAreaWidth, box.top},
                                 {0, box.bottom, kWorkAreaWidth, kWorkAreaHeight},
                                 {0, box.top, box.left, box.bottom},
                                 {box.right, box.top, kWorkAreaWidth, box.bottom}};
  return std::any_of(std::begin(outside), std::end(outside),
                     [&bitmap](raster::Box part) { return AnySet(bitmap, part); });
}

// The pixels of `box` (inside the bitmap) row after row, into a buffer kept for the next stamp.
const std::vector<raster::Pixel>& CopyOf(const raster::Bitmap& bitmap, raster::Box box) {
  thread_local std::vector<raster::Pixel> pixels;
  const int width = box.right - box.left;
  pixels.resize(static_cast<std::size_t>(width) * (box.bottom - box.top));
  raster::Pixel* out = pixels.data();
  for (int y = box.top; y < box.bottom; ++y, out += width)
    std::copy(bitmap.Row(y) + box.left, bitmap.Row(y) + box.right, out);
  return pixels;
}

// Whether `box` of the bitmap holds other pixels than `copy`, a CopyOf the same box.
bool DiffersFrom(const raster::Bitmap& bitmap, raster::Box box,
                 const std::vector<raster::Pixel>& copy) {
  const int width = box.right - box.left;
  const std::size_t bytes = sizeof(raster::Pixel) * static_cast<std::size_t>(width);
  const raster::Pixel* old = copy.data();
  for (int y = box.top; y < box.bottom; ++y, old += width)
    if (std::memcmp(bitmap.Row(y) + box.left, old, bytes) != 0) return true;
  return false;
}

}  // namespace

TWorkArea::TWorkArea()
    : picture_(BlackArea()),
      display_(BlackArea()),
      overlay_(kWorkAreaWidth, kWorkAreaHeight),
      keyboard_point_(kWorkAreaCentre) {}

bool TWorkArea::PictureEmpty() const { return !AnySet(picture_, kWholeArea); }

raster::Box TWorkArea::ShowOutlineAt(int x, int y, ShapeKind shape, bool exercise) {
  keyboard_point_ = {x, y};
  outline_by_keyboard_ = false;
  return OutlineAt(keyboard_point_, shape, exercise);
}

raster::Box TWorkArea::ShowKeyboardOutline(ShapeKind shape, bool exercise) {
  outline_by_keyboard_ = true;
  return OutlineAt(keyboard_point_, shape, exercise);
}

raster::Box TWorkArea::MoveKeyboardPoint(int dx, int dy, ShapeKind shape, bool exercise) {
  keyboard_point_ = {std::clamp(keyboard_point_.x + dx, 0, kWorkAreaWidth - 1),
                     std::clamp(keyboard_point_.y + dy, 0, kWorkAreaHeight - 1)};
  return ShowKeyboardOutline(shape, exercise);
}

// Only the old and the new outline's boxes change: composing them alone gives the same pixels as
// composing the whole display.
raster::Box TWorkArea::OutlineAt(raster::Point at, ShapeKind shape, bool exercise) {
  outline_hidden_ = false;
  if (!IsShape(shape)) return Recompose(raster::Box{}, exercise);
  const raster::Box outline = ShapeBoxAt(at.x, at.y);
  const raster::Box repaint = Recompose(outline, exercise);
  raster::Canvas canvas(display_);
  DrawShapeOutline(canvas, outline.left, outline.top, shape);
  outline_box_ = raster::Intersect(outline, kWholeArea);
  return repaint;
}

raster::Box TWorkArea::RemoveOutline(OutlineSource source, bool exercise) {
  if (source == OutlineSource::kKeyboard) {
    if (!outline_by_keyboard_) return {};
    outline_by_keyboard_ = false;
  } else if (outline_hidden_ || outline_by_keyboard_) {
    return {};
  }
  const raster::Box repaint = Recompose(raster::Box{}, exercise);
  outline_hidden_ = true;
  return repaint;
}

StampResult TWorkArea::StampAt(int x, int y, ShapeKind shape, OperationKind operation,
                               bool exercise) {
  const raster::Bitmap* stamp = BlueShapeStamp(shape);
  if (stamp == nullptr || !IsOperation(operation)) return {};
  // The stamp changes only its box, which is compared with what it held; AND also clears the
  // picture outside it.
  const raster::Box box = raster::Intersect(ShapeBoxAt(x, y), kWholeArea);
  const bool cleared_outside = operation == okAnd && AnySetOutside(picture_, box);
  const std::vector<raster::Pixel>& before = CopyOf(picture_, box);
  ApplyStamp(picture_, *stamp, x, y, operation);
  const bool changed = cleared_outside || DiffersFrom(picture_, box, before);
  // The stamp's box is the likeliest place of a pixel; AND has left none outside it.
  const bool empty =
      !AnySet(picture_, box) && (operation == okAnd || !AnySetOutside(picture_, box));
  return {true, changed, empty,
          operation == okAnd ? Recompose(exercise) : Recompose(box, exercise)};
}

raster::Box TWorkArea::Clear(bool exercise) {
  ClearPicture(picture_);
  return Recompose(exercise);
}

raster::Box TWorkArea::Recompose(bool exercise) {
  ComposeDisplay(display_, picture_, overlay_, exercise);
  outline_box_ = {};
  return kWholeArea;
}

raster::Box TWorkArea::Recompose(raster::Box box, bool exercise) {
  box = raster::Union(raster::Intersect(box, kWholeArea), outline_box_);
  ComposeDisplayBox(display_, picture_, overlay_, exercise, box);
  outline_box_ = {};
  return box;
}

ShapeSignature TWorkArea::LoadTarget(const raster::Bitmap& target) {
  BuildTargetOverlay(overlay_, target);
  return ComputeShapeSignature(target);
}

}  // namespace figuron
