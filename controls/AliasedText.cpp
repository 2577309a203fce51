#include "controls/AliasedText.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

void DrawAliasedText(QPainter& painter, const QRect& area, const QRect& box, int flags,
                     const QString& text, std::initializer_list<TTextPass> passes) {
  if (area.isEmpty() || text.isEmpty()) return;
  // The layer has the pixel ratio of the surface really painted on (a window's backing store, or
  // the image a widget is rendered into), so the glyphs are those the surface would get.
  const QPaintDevice* surface =
      painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
  const qreal ratio =
      surface != nullptr ? surface->devicePixelRatio() : painter.device()->devicePixelRatio();
  QImage layer(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  layer.setDevicePixelRatio(ratio);
  // Its resolution is the painter's, so that a font sized in points keeps its size.
  layer.setDotsPerMeterX(qRound(painter.device()->logicalDpiX() / 0.0254));
  layer.setDotsPerMeterY(qRound(painter.device()->logicalDpiY() / 0.0254));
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
