#include "platform/Fonts.h"

#include <QStringList>

namespace {

// Registers the Windows families' stand-ins once, so that any QFont naming them finds them too.
void RegisterSubstitutes() {
  static const bool done = [] {
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    return true;
  }();
  (void)done;
}

QFont Named(const QString& family, const QString& stand_in, int pixel_height) {
  RegisterSubstitutes();
  QFont font;
  font.setFamilies({family, stand_in});
  font.setPixelSize(pixel_height > 0 ? pixel_height : 1);
  return font;
}

}  // namespace

QFont BigFont() {
  QFont font = Named(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"), 19);
  font.setBold(true);
  return font;
}

QFont SansFont(int pixel_height) {
  return Named(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), pixel_height);
}
