#pragma once

#include <QPalette>
#include <QWidget>

#include "platform/SystemColors.h"

// A parent with a plain background of one colour, so that grabbing it shows where a child lets
// the parent through.
class ControlHost : public QWidget {
 public:
  ControlHost(int width, int height, raster::Pixel background) {
    setGeometry(0, 0, width, height);
    QPalette palette;
    palette.setColor(QPalette::Window, ToQColor(background));
    setPalette(palette);
    setAutoFillBackground(true);
  }
};
