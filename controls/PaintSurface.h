#pragma once

#include <QImage>
#include <QSize>

class QPaintDevice;
class QPainter;

// The surface `painter` really paints on: a window's backing store, or the image a widget is
// rendered into, where the painter's device is the widget itself; nullptr without a paint engine.
const QPaintDevice* PaintedSurface(const QPainter& painter);

// A layer of `size` logical pixels at pixel ratio `ratio` in `format`, to draw on and copy onto the
// painter's device: its resolution is the painter's, so that a font sized in points keeps its size.
QImage LayerFor(const QPainter& painter, QSize size, qreal ratio, QImage::Format format);
