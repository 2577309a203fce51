#pragma once

#include <QImage>
#include <QWidget>

// What `widget` paints of itself at device pixel ratio `ratio` into an image of `format`, on
// magenta wherever it paints nothing.
inline QImage Rendered(QWidget& widget, int ratio, QImage::Format format = QImage::Format_RGB32) {
  QImage image(widget.size() * ratio, format);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::magenta);
  widget.render(&image);
  return image;
}
