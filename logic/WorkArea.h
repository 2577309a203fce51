#pragma once

#include "logic/Colors.h"
#include "logic/OperationKind.h"
#include "logic/ShapeKind.h"
#include "logic/Signature.h"
#include "raster/Bitmap.h"
#include "raster/Canvas.h"

namespace figuron {

// The area's middle: where the keyboard point starts, and what places are counted from before the
// first stamp.
inline constexpr raster::Point kWorkAreaCentre{kWorkAreaWidth / 2, kWorkAreaHeight / 2};

// What a stamp did: whether the selections made one (a shape and an operation), whether it
// changed the picture, whether the picture is empty afterwards (as PictureEmpty, found quicker),
// and the box of the area to repaint (empty when nothing was stamped).
struct StampResult {
  bool stamped = false;
  bool changed = false;
  bool empty = false;
  raster::Box repaint;
};

// Who put the outline up: the pointer's moves, or the keyboard while the area has the focus.
enum class OutlineSource { kPointer, kKeyboard };

// The working area without its widget: the pupil's picture, the target overlay, the display
// composed from them with the outline of the selected shape, and the point the keyboard stamps
// at. Each call that changes what the area shows returns the box of the area to repaint (clipped
// to the area); afterwards the display equals a full composition of the picture (over the overlay
// when `exercise`, that is while a series runs) with the outline where it was last shown.
// A plain value: a copy keeps the whole area, and assigning it back restores it exactly.
class TWorkArea {
 public:
  // An empty picture and display (black, drawn with black transparent), a black overlay, no
  // outline, the keyboard point in the middle.
  TWorkArea();

  const raster::Bitmap& Picture() const { return picture_; }
  const raster::Bitmap& Display() const { return display_; }
  const raster::Bitmap& Overlay() const { return overlay_; }
  // True until an outline is shown, and again once the outline has been taken away.
  bool OutlineHidden() const { return outline_hidden_; }
  // Where the display holds an outline; empty when it holds none.
  raster::Box OutlineBox() const { return outline_box_; }
  raster::Point KeyboardPoint() const { return keyboard_point_; }
  // Whether the outline up is the keyboard's, which the pointer's departure leaves alone.
  bool OutlineByKeyboard() const { return outline_by_keyboard_; }
  // True when no pixel of the picture is set.
  bool PictureEmpty() const;

  // The pointer at (x, y): the outline of `shape` centred there in place of the one shown before
  // (with no shape only that one goes); the keyboard goes on from that point.
  raster::Box ShowOutlineAt(int x, int y, ShapeKind shape, bool exercise);
  // The keyboard's outline of `shape` at the keyboard point, as the area takes the focus.
  raster::Box ShowKeyboardOutline(ShapeKind shape, bool exercise);
  // Moves the keyboard point by (dx, dy), kept inside the area, and shows the keyboard's outline.
  raster::Box MoveKeyboardPoint(int dx, int dy, ShapeKind shape, bool exercise);
  // Takes away the outline `source` put up, once: nothing when none is up or the one up is the
  // other source's (the keyboard's outline goes only with the focus).
  raster::Box RemoveOutline(OutlineSource source, bool exercise);

  // Stamps `shape` with `operation` centred at (x, y), as a click there does (the outline goes);
  // nothing at all without a shape or an operation.
  StampResult StampAt(int x, int y, ShapeKind shape, OperationKind operation, bool exercise);
  // Empties the picture.
  raster::Box Clear(bool exercise);
  // Lays `target` into the overlay, centred, and gives its signature. The display is not composed
  // again: the picture is cleared next.
  ShapeSignature LoadTarget(const raster::Bitmap& target);

  friend bool operator==(const TWorkArea&, const TWorkArea&) = default;

 private:
  raster::Box OutlineAt(raster::Point at, ShapeKind shape, bool exercise);
  // Composes the whole display again (the outline goes).
  raster::Box Recompose(bool exercise);
  // Composes `box` and the outline's box again (the outline goes); returns what changed.
  raster::Box Recompose(raster::Box box, bool exercise);

  raster::Bitmap picture_;
  raster::Bitmap display_;
  raster::Bitmap overlay_;
  raster::Box outline_box_;
  raster::Point keyboard_point_;
  bool outline_hidden_ = true;
  bool outline_by_keyboard_ = false;
};

}  // namespace figuron
