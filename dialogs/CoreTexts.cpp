#include "dialogs/CoreTexts.h"

#include <QCoreApplication>

#include "logic/Hints.h"
#include "logic/Score.h"

QString Translated(figuron::TText text) {
  return QCoreApplication::translate(text.context, text.source);
}

QString TranslatedHint(int task, int variant) {
  return QString::fromStdString(figuron::HintText(
      task, variant, [](const figuron::TText& name) { return Translated(name).toStdString(); }));
}

QString SessionTooltip(int session_seconds) {
  return Translated(figuron::kSessionTooltip)
      .arg(QString::fromStdString(figuron::TimeText(session_seconds)));
}
