#pragma once

#include <QString>

#include "logic/Translatable.h"

// The core's texts in the language the trainer speaks: the names and captions of its tables, what
// it tells a screen reader, and the texts it makes of them.

// A text of the core, translated in its context (the Russian itself where no translation is
// installed).
QString Translated(figuron::TText text);

// From now on the core writes its texts (the names in a hint, all it tells a screen reader)
// through Qt's translations, in the language InstallTranslations installs, with that language's
// plural forms (Russian's are the core's own).
void TranslateCoreTexts();

// The lamps' tooltip for the session's seconds, e.g. "Общее время - 01:15".
QString SessionTooltip(int session_seconds);
