#pragma once

#include <QString>
#include <QStringList>

// Which language the trainer speaks. Its texts are written in Russian; every other language is a
// translation built into the program as ":/i18n/figuron_<code>.qm" (the Russian one there holds
// only the plural forms of texts with a count).

// "ru": the language the trainer's texts are written in, spoken where no other one is asked for.
QString SourceLanguage();

// The codes of the languages the trainer speaks, sorted: "ru" and each built-in translation's.
QStringList SpokenLanguages();

// The code among `spoken` that a locale name stands for: the name without its codeset and
// modifier ("en_GB.UTF-8@euro" is read as "en_GB"), else its language alone ("en"); empty when
// neither is spoken.
QString SpokenLanguageFor(const QString& name, const QStringList& spoken);

// The desktop's language settings, the variables gettext reads.
struct LanguageEnvironment {
  QString language;  // LANGUAGE: preferences separated by colons, e.g. "de:en"
  QString lc_all;
  QString lc_messages;
  QString lang;

  static LanguageEnvironment Read();
};

// The language the desktop asks for, chosen as gettext chooses a catalogue of messages. The locale
// of messages is LC_ALL, else LC_MESSAGES, else LANG (the first that is set and not empty); when
// there is none, or it is "C", "POSIX" or a C locale with a codeset ("C.UTF-8"), no language is
// asked for and LANGUAGE is ignored, as gettext ignores it: the answer is Russian. Otherwise the
// first entry of LANGUAGE that is spoken wins, else the locale itself when spoken, else Russian.
QString DesktopLanguage(const LanguageEnvironment& environment, const QStringList& spoken);
