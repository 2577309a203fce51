#include "platform/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <algorithm>

namespace {

const QString kSourceLanguage = QStringLiteral("ru");

QString OwnTranslationPath(const QString& language) {
  return QStringLiteral(":/i18n/figuron_%1.qm").arg(language);
}

QString& Current() {
  static QString language = kSourceLanguage;
  return language;
}

// "C", "POSIX", "C.UTF-8": a locale that asks for no language.
bool IsCLocale(const QString& name) {
  return name == QLatin1String("C") || name == QLatin1String("POSIX") ||
         name.startsWith(QLatin1String("C."));
}

}  // namespace

QStringList SpokenLanguages() {
  QStringList languages{kSourceLanguage};
  static const QRegularExpression kName(QStringLiteral("^figuron_(\\w+)\\.qm$"));
  for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList(QDir::Files)) {
    const QRegularExpressionMatch match = kName.match(file);
    if (match.hasMatch() && !languages.contains(match.captured(1))) languages << match.captured(1);
  }
  languages.sort();
  return languages;
}

QString SpokenLanguageFor(const QString& name, const QStringList& spoken) {
  QString code = name.section(u'@', 0, 0).section(u'.', 0, 0).trimmed();
  if (code.isEmpty()) return {};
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
  if (locale.isEmpty() || IsCLocale(locale)) return kSourceLanguage;
  for (const QString& wanted : environment.language.split(u':', Qt::SkipEmptyParts))
    if (const QString code = SpokenLanguageFor(wanted, spoken); !code.isEmpty()) return code;
  const QString code = SpokenLanguageFor(locale, spoken);
  return code.isEmpty() ? kSourceLanguage : code;
}

bool InstallTranslations(const QString& language) {
  static QTranslator own_texts;
  static QTranslator qt_texts;
  QCoreApplication::removeTranslator(&own_texts);
  QCoreApplication::removeTranslator(&qt_texts);
  Current() = language;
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
  const QString text = english->translate(context, source);
  return text.isEmpty() ? QString::fromUtf8(source) : text;
}
