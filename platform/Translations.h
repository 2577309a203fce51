#pragma once

#include <QString>

// The trainer's texts and Qt's own in the language it speaks, installed once it is chosen.

// Makes the trainer speak `language`, a code of SpokenLanguages() (platform/Languages.h), from now
// on: its own texts and Qt's (qtbase_<code>.qm of Qt's installed translations), in place of what an
// earlier call installed. Needs the application object. Returns false when Qt's texts are missing
// for it (Qt then speaks English); Qt's own English needs none.
bool InstallTranslations(const QString& language);

// The language installed last; Russian before any.
QString CurrentLanguage();

// A text of the trainer in English, whichever language is installed and also before there is an
// application object: the messages on the terminal give it after the text in the trainer's
// language. The Russian text itself when the English translation lacks it.
QString InEnglish(const char* context, const char* source);
