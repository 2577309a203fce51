#include "controls/Image.h"

#include <QPainter>
#include <utility>

#include "platform/BitmapImage.h"

namespace {

// Nearest-neighbour copy of `src` at `width` x `height`: target pixel (x, y) takes source pixel
// (x * sw / width, y * sh / height).
raster::Bitmap ScaleNearest(const raster::Bitmap& src, int width, int height) {
  raster::Bitmap out(width, height);
  for (int y = 0; y < height; ++y) {
    const raster::Pixel* from =
        src.Row(static_cast<int>(static_cast<long long>(y) * src.Height() / height));
    raster::Pixel* to = out.Row(y);
    for (int x = 0; x < width; ++x) to[x] = from[static_cast<long long>(x) * src.Width() / width];
  }
  return out;
}

}  // namespace

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const raster::Bitmap& picture) {
  picture_ = picture;
  update();
}

void TImage::SetPicture(raster::Bitmap&& picture) {
  picture_ = std::move(picture);
  update();
}

void TImage::SetTransparent(bool on) {
  transparent_ = on;
  update();
}

void TImage::SetCenter(bool on) {
  center_ = on;
  update();
}

void TImage::SetProportional(bool on) {
  proportional_ = on;
  update();
}

void TImage::SetHint(const QString& hint) {
  hint_ = hint;
  UpdateToolTip();
}

void TImage::SetShowHint(bool on) {
  show_hint_ = on;
  UpdateToolTip();
}

void TImage::UpdateToolTip() { setToolTip(show_hint_ ? hint_ : QString()); }

QRect TImage::DestRect() const {
  int w = picture_.Width(), h = picture_.Height();
  const int cw = width(), ch = height();
  if (proportional_ && w > 0 && h > 0 && (w > cw || h > ch)) {
    // Fit the longer side first, then the other if it still sticks out; integer products, so the
    // same sizes always give the same box.
    const long long pw = w, ph = h;
    if (w > h) {
      w = cw;
      h = static_cast<int>(cw * ph / pw);
      if (h > ch) {
        h = ch;
        w = static_cast<int>(ch * pw / ph);
      }
    } else {
      h = ch;
      w = static_cast<int>(ch * pw / ph);
      if (w > cw) {
        w = cw;
        h = static_cast<int>(cw * ph / pw);
      }
    }
  }
  QRect box(0, 0, w, h);
  if (center_) box.translate((cw - w) / 2, (ch - h) / 2);
  return box;
}

void TImage::paintEvent(QPaintEvent*) {
  const QRect box = DestRect();
  if (picture_.IsEmpty() || box.isEmpty()) return;
  raster::Bitmap scaled;
  const raster::Bitmap* shown = &picture_;
  if (box.size() != QSize(picture_.Width(), picture_.Height())) {
    scaled = ScaleNearest(picture_, box.width(), box.height());
    shown = &scaled;
  }
  QPainter painter(this);
  // The picture's pixels at the box's top left: all of them, or all but the transparent colour.
  painter.drawImage(box.topLeft(), transparent_
                                       ? ToMaskedQImage(*shown, picture_.TransparentColor())
                                       : ToQImage(*shown));
}
