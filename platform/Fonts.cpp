#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// Registers the Windows families' stand-ins once, so that any QFont naming them finds them too.
void RegisterSubstitutes() {
  // The initializer of a local static runs once, so later font requests skip the registration.
  static const bool done = [] {
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    return true;
  }();
  (void)done;
}

// Where the stand-in is installed it is asked for by its own name: Qt then finds it in its font
// database at once, while the Windows name costs a fontconfig fallback search for every size and
// script. The Windows name is asked for where the stand-in is missing. The installed families are
// read as they are (a look-up through fontconfig's aliases would cost as much as the search).
QStringList FamiliesFor(const QString& family, const QString& stand_in) {
  static const QStringList installed = QFontDatabase::families();
  if (installed.contains(stand_in, Qt::CaseInsensitive)) return {stand_in};
  return {family, stand_in};
}

QFont Named(const QString& family, const QString& stand_in, int pixel_height) {
  RegisterSubstitutes();
  QFont font;
  font.setFamilies(FamiliesFor(family, stand_in));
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
