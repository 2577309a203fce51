#pragma once

#include <QImage>

#include "raster/Bitmap.h"
#include "raster/Canvas.h"

class QWidget;

// Conversions between the core's bitmaps and Qt images. No colour is ever blended: every pixel
// keeps its exact 24-bit value.

// An opaque Format_RGB32 image with the bitmap's pixels (an empty bitmap gives a null image).
QImage ToQImage(const raster::Bitmap& bitmap);

// A bitmap of the image's size and RGB values; alpha is dropped, not composed (a null image gives
// an empty bitmap).
raster::Bitmap FromQImage(const QImage& image);

// A Format_ARGB32_Premultiplied image: pixels exactly equal to `transparent` become fully
// transparent (0), every other pixel is opaque with its RGB value. With only those two alphas its
// words are the same as in Format_ARGB32, and Qt draws the format as it is, with no conversion on
// every paint.
QImage ToMaskedQImage(const raster::Bitmap& bitmap, raster::Pixel transparent);
// The same from a bitmap that is no longer needed: its pixels are converted where they are and
// become the image's, so no second copy of the picture is made.
QImage ToMaskedQImage(raster::Bitmap&& bitmap, raster::Pixel transparent);

// What the widget shows, rendered with its children (QWidget::grab). Pixels that nothing paints
// come out black for a widget with a see-through background.
raster::Bitmap GrabBitmap(QWidget& widget);
