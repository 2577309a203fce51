#pragma once

#include <QString>

#include "raster/Bitmap.h"

// The picture of a BMP file embedded at a Qt resource path (":/resources/..."). A missing or
// damaged file gives an empty bitmap and a critical log line naming the path and the fault, so
// a broken build shows nothing instead of stopping the program.
raster::Bitmap LoadEmbeddedBitmap(const QString& path);
