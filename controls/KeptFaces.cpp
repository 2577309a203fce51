/*
 * Paint sends an unsuitable surface or an out-of-range state straight to draw; otherwise it works
 * from one store of images, emptied whenever size, ratio or format changes.
 */
#include "controls/KeptFaces.h"

#include <QPainter>
#include <cmath>

#include "controls/PaintSurface.h"

void TKeptFaces::Paint(QPainter& painter, QSize size, int state,
                       const std::function<void(QPainter&)>& draw) {
  const QPaintDevice* surface = PaintedSurface(painter);
  const qreal ratio = surface != nullptr ? surface->devicePixelRatio() : 0;
  if (surface == nullptr || surface->devType() != QInternal::Image || ratio < 1 ||
      ratio != std::floor(ratio) || state < 0 || state >= kStates) {
    draw(painter);
    return;
  }
  const QImage::Format format = static_cast<const QImage*>(surface)->format();
  if (size != size_ || ratio != ratio_ || format != format_) {
    Forget();
    size_ = size;
    ratio_ = static_cast<int>(ratio);
    format_ = format;
  }
  QImage& face = faces_[static_cast<std::size_t>(state)];
  if (face.isNull()) {
    // The first paint sets the bit and draws directly, the second fills the face and copies it,
    // later ones only copy.
    if (!painted_.test(static_cast<std::size_t>(state))) {
      painted_.set(static_cast<std::size_t>(state));
      draw(painter);
      return;
    }
    face = LayerFor(painter, size, ratio_, format_);
    // This painter must end before the face is copied, so it lives in the inner block.
    QPainter on_face(&face);
    draw(on_face);
  }
  painter.drawImage(QPoint(0, 0), face);
}

// Clearing the bits too means each state is again drawn directly once before it is kept.
void TKeptFaces::Forget() {
  faces_ = {};
  painted_.reset();
}
