/*
 * Masks the embedded picture by its transparent colour to make an icon; an empty picture gives a
 * null one.
 */
#include "platform/AppIcon.h"

#include <QPixmap>

#include "platform/BitmapImage.h"
#include "platform/BitmapResource.h"

QIcon ApplicationIcon() {
  const raster::Bitmap picture =
      LoadEmbeddedBitmap(QStringLiteral(":/resources/icon/MAINICON.bmp"));
  if (picture.IsEmpty()) return {};
  return QIcon(QPixmap::fromImage(ToMaskedQImage(picture, picture.TransparentColor())));
}
