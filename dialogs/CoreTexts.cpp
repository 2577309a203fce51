/*
 * Looks the core's texts up in Qt's translations, one at a time through Translated or, after
 * TranslateCoreTexts, through two callbacks handed to the core.
 */
#include "dialogs/CoreTexts.h"

#include <QCoreApplication>

#include "logic/Score.h"
#include "platform/Languages.h"
#include "platform/Translations.h"

QString Translated(figuron::TText text) {
  return QCoreApplication::translate(text.context, text.source);
}

void TranslateCoreTexts() {
  figuron::SetTranslation(
      {[](const figuron::TText& text) { return Translated(text).toStdString(); },
       [](const figuron::TText& many, long long count) {
         // An empty string leaves the plural to the core's own forms.
         if (CurrentLanguage() == SourceLanguage()) return std::string();
         return QCoreApplication::translate(many.context, many.source, nullptr, int(count))
             .toStdString();
       }});
}

QString SessionTooltip(int session_seconds) {
  return Translated(figuron::kSessionTooltip)
      .arg(QString::fromStdString(figuron::TimeText(session_seconds)));
}
