/*
 * Switches the application's texts by swapping two translators, one for its own texts and one for
 * Qt's, and remembers the language chosen. English lookups use a third translator that is never
 * installed, so they leave the current language alone.
 */
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/Languages.h"

namespace {

QString OwnTranslationPath(const QString& language) {
  return QStringLiteral(":/i18n/figuron_%1.qm").arg(language);
}

QString& Current() {
  static QString language = SourceLanguage();
  return language;
}

}  // namespace

bool InstallTranslations(const QString& language) {
  static QTranslator own_texts;
  static QTranslator qt_texts;
  QCoreApplication::removeTranslator(&own_texts);
  QCoreApplication::removeTranslator(&qt_texts);
  Current() = language;
  // A failed load here does not fail the call: the texts then appear as written in the source.
  if (own_texts.load(OwnTranslationPath(language))) QCoreApplication::installTranslator(&own_texts);
  if (language == QLatin1String("en")) return true;
  if (!qt_texts.load(QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  return QCoreApplication::installTranslator(&qt_texts);
}

QString CurrentLanguage() { return Current(); }

QString InEnglish(const char* context, const char* source) {
  static const QTranslator* const english = [] {
    auto* translator = new QTranslator;
    if (!translator->load(OwnTranslationPath(QStringLiteral("en")))) qWarning("no English texts");
    return translator;
  }();
  // The result is empty for a text the translator lacks, and for every text if its file failed to
  // load.
  const QString text = english->translate(context, source);
  return text.isEmpty() ? QString::fromUtf8(source) : text;
}
