#include "controls/AliasedText.h"

#include <QImage>
#include <QPainter>

#include "controls/PaintSurface.h"

void DrawAliasedText(QPainter& painter, const QRect& area, const QRect& box, int flags,
                     const QString& text, std::initializer_list<TTextPass> passes) {
  if (area.isEmpty() || text.isEmpty()) return;
  // The layer has the pixel ratio of the surface really painted on (a window's backing store, or
  // the image a widget is rendered into), so the glyphs are those the surface would get.
  const QPaintDevice* surface = PaintedSurface(painter);
  const qreal ratio =
      surface != nullptr ? surface->devicePixelRatio() : painter.device()->devicePixelRatio();
  QImage layer = LayerFor(painter, area.size(), ratio, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter on_layer(&layer);
    QFont font = painter.font();
    font.setStyleStrategy(QFont::NoAntialias);
    on_layer.setFont(font);
    on_layer.translate(-area.topLeft());
    for (const TTextPass& pass : passes) {
      on_layer.setPen(pass.colour);
      on_layer.drawText(box.translated(pass.offset), flags, text);
    }
  }
  painter.drawImage(area.topLeft(), layer);
}
