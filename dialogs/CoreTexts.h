#pragma once

#include <QString>

#include "logic/Translatable.h"

// The core's texts in the language the trainer speaks: the names and captions of its tables, and
// the texts it makes of them.

// A text of the core, translated in its context (the Russian itself where no translation is
// installed).
QString Translated(figuron::TText text);

// The hint for a task and variant: the names of its steps in the trainer's language, joined as the
// core joins them. Throws std::out_of_range outside 1..5.
QString TranslatedHint(int task, int variant);

// The lamps' tooltip for the session's seconds, e.g. "Общее время - 01:15".
QString SessionTooltip(int session_seconds);
