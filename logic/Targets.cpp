/*
 * Builds target pictures from their table entries and derives the overlay and the thumbnail from a
 * finished bitmap. StampTarget replays the stamps in table order, and ComposeTarget runs it on a
 * black bitmap of the target's size. The overlay and thumbnail functions take such a bitmap and
 * colour it by ANDing, which relies on a white figure on black.
 */
#include "logic/Targets.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "logic/Composition.h"

namespace figuron {

void StampTarget(raster::Bitmap& picture, const TargetPicture& target, int left, int top,
                 raster::Pixel colour) {
  // Order matters, because each operation combines its stamp with what the earlier ones left.
  for (int i = 0; i < target.StampCount(); ++i) {
    const TargetStamp& step = target.stamps[i];
    const std::optional<raster::Bitmap> stamp = MakeShapeStamp(step.shape, colour);
    // The table holds the box's top-left corner, while ApplyStamp is given its centre, hence the
    // added half size.
    const int x = left + step.left + kStampSize / 2;
    const int y = top + step.top + kStampSize / 2;
    // A throw here leaves the stamps already applied on the picture.
    if (!stamp || !ApplyStamp(picture, *stamp, x, y, step.operation)) {
      throw std::invalid_argument(
          "target " + std::to_string(target.task) + std::to_string(target.variant) + ": stamp " +
          std::to_string(i + 1) + " has shape " + std::to_string(step.shape) + ", operation " +
          std::to_string(step.operation));
    }
  }
}

raster::Bitmap ComposeTarget(const TargetPicture& target, raster::Pixel colour) {
  raster::Bitmap bitmap(target.width, target.height, kBlack);
  StampTarget(bitmap, target, 0, 0, colour);
  return bitmap;
}

raster::Point TargetOffset(int overlay_width, int overlay_height, int width, int height) {
  // An odd difference puts the spare pixel right or below: 400 - 291 = 109 gives 54 on the left,
  // 55 on the right.
  return {(overlay_width - width) / 2, (overlay_height - height) / 2};
}

void BuildTargetOverlay(raster::Bitmap& overlay, const raster::Bitmap& target) {
  const raster::Point at =
      TargetOffset(overlay.Width(), overlay.Height(), target.Width(), target.Height());
  // The target ORed onto black gives it centred with black all round; ANDing that into a field of
  // the overlay colour keeps the colour only where the target is white.
  raster::Bitmap centred(overlay.Width(), overlay.Height(), kBlack);
  raster::Canvas(centred).DrawWithOp(at.x, at.y, target, raster::RasterOp::SrcPaint);
  overlay.Fill(kOverlay);
  // The mask spans the whole overlay, so its black margins also clear the fill around the target.
  raster::Canvas(overlay).DrawWithOp(0, 0, centred, raster::RasterOp::SrcAnd);
}

raster::Bitmap MakeTargetThumbnail(const raster::Bitmap& target) {
  raster::Bitmap thumbnail(target.Width(), target.Height(), kShapeBlue);
  raster::Canvas(thumbnail).DrawWithOp(0, 0, target, raster::RasterOp::SrcAnd);
  return thumbnail;
}

}  // namespace figuron
