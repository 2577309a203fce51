/*
 * Finds the spoken languages from the names of the embedded translations and matches the desktop's
 * settings against them. LanguageEnvironment::Read takes the settings, and DesktopLanguage passes
 * each wanted name to SpokenLanguageFor. An empty answer there means not spoken, and Russian is
 * the last resort.
 */
#include "platform/Languages.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// "C", "POSIX", "C.UTF-8": a locale that asks for no language.
bool IsCLocale(const QString& name) {
  return name == QLatin1String("C") || name == QLatin1String("POSIX") ||
         name.startsWith(QLatin1String("C."));
}

}  // namespace

QString SourceLanguage() { return QStringLiteral("ru"); }

QStringList SpokenLanguages() {
  QStringList languages{SourceLanguage()};
  static const QRegularExpression kName(QStringLiteral("^figuron_(\\w+)\\.qm$"));
  for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList(QDir::Files)) {
    const QRegularExpressionMatch match = kName.match(file);
    // Russian is in the list from the start, so its own file adds no second entry.
    if (match.hasMatch() && !languages.contains(match.captured(1))) languages << match.captured(1);
  }
  languages.sort();
  return languages;
}

QString SpokenLanguageFor(const QString& name, const QStringList& spoken) {
  QString code = name.section(u'@', 0, 0).section(u'.', 0, 0).trimmed();
  if (code.isEmpty()) return {};
  // The full code goes first, so that a regional translation wins: "pt_BR" is tried before "pt".
  if (spoken.contains(code)) return code;
  code = code.section(u'_', 0, 0);
  return spoken.contains(code) ? code : QString();
}

LanguageEnvironment LanguageEnvironment::Read() {
  return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
          qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}

QString DesktopLanguage(const LanguageEnvironment& environment, const QStringList& spoken) {
  QString locale;
  for (const QString* variable :
       {&environment.lc_all, &environment.lc_messages, &environment.lang}) {
    if (!variable->isEmpty()) {
      locale = *variable;
      break;
    }
  }
  if (locale.isEmpty() || IsCLocale(locale)) return SourceLanguage();
  // With German spoken but not French, "fr:de" gives "de".
  for (const QString& wanted : environment.language.split(u':', Qt::SkipEmptyParts))
    if (const QString code = SpokenLanguageFor(wanted, spoken); !code.isEmpty()) return code;
  const QString code = SpokenLanguageFor(locale, spoken);
  return code.isEmpty() ? SourceLanguage() : code;
}
