/*
 * Loads Qt's Russian catalogue into one translator and hooks it into the application.
 */
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallRussianTranslations() {
  // Static, because installTranslator keeps a pointer to it after the call returns.
  static QTranslator qt_texts;
  if (!qt_texts.isEmpty()) return true;
  if (!qt_texts.load(QStringLiteral("qtbase_ru"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  return QCoreApplication::installTranslator(&qt_texts);
}
