#pragma once

#include "logic/Colors.h"
#include "logic/TargetTable.h"
#include "raster/Bitmap.h"
#include "raster/Canvas.h"

namespace figuron {

// Stamps a target's composition onto `picture` with the figure's bitmap placed at (left, top):
// each stamp of the table, in `colour`, combined by its operation exactly as a click of the pupil
// combines it (the cursor at the centre of the stamp's box). Throws std::invalid_argument for a
// stamp of an unknown shape or operation.
void StampTarget(raster::Bitmap& picture, const TargetPicture& target, int left, int top,
                 raster::Pixel colour);

// A target picture as stored: a bitmap of the target's size, its figure in `colour` (white for
// the TEST bitmaps) on black.
raster::Bitmap ComposeTarget(const TargetPicture& target, raster::Pixel colour = kWhite);

// Where a target of the given size lies when centred in the overlay: ((ow - w) div 2, (oh - h)
// div 2), division truncating toward zero.
raster::Point TargetOffset(int overlay_width, int overlay_height, int width, int height);

// Fills `overlay` (keeping its size) with the target centred in it: each pixel of the target ANDed
// with the overlay colour RGB (127, 127, 0), so a white figure shows in that colour and everything
// else is black.
void BuildTargetOverlay(raster::Bitmap& overlay, const raster::Bitmap& target);

// The thumbnail's bitmap: the target's size, blue where the target is white, black where it is
// black (blue ANDed with each target pixel).
raster::Bitmap MakeTargetThumbnail(const raster::Bitmap& target);

}  // namespace figuron
