#include "logic/WorkArea.h"

#include <algorithm>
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

// The pixels of `box`, which lies inside the bitmap, row after row.
std::vector<raster::Pixel> PixelsIn(const raster::Bitmap& bitmap, raster::Box box) {
  std::vector<raster::Pixel> pixels;
  pixels.reserve(static_cast<std::size_t>(box.right - box.left) * (box.bottom - box.top));
  for (int y = box.top; y < box.bottom; ++y)
    pixels.insert(pixels.end(), bitmap.Row(y) + box.left, bitmap.Row(y) + box.right);
  return pixels;
}

}  // namespace

TWorkArea::TWorkArea()
    : picture_(BlackArea()),
      display_(BlackArea()),
      overlay_(kWorkAreaWidth, kWorkAreaHeight),
      keyboard_point_{kWorkAreaWidth / 2, kWorkAreaHeight / 2} {}

bool TWorkArea::PictureEmpty() const { return picture_.CountNot(kBlack) == 0; }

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
  // AND clears the picture outside the stamp: everything may change.
  const raster::Box changes =
      operation == okAnd ? kWholeArea : raster::Intersect(ShapeBoxAt(x, y), kWholeArea);
  const std::vector<raster::Pixel> before = PixelsIn(picture_, changes);
  ApplyStamp(picture_, *stamp, x, y, operation);
  const bool changed = PixelsIn(picture_, changes) != before;
  return {true, changed, operation == okAnd ? Recompose(exercise) : Recompose(changes, exercise)};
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
