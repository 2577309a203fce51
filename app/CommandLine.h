#pragma once

#include <QString>
#include <QStringList>

#include "platform/Languages.h"

// The trainer's command line: "--help" and "--version" answer on the terminal before any display
// is opened, and so does an argument nobody takes or a language the trainer does not speak;
// "--language CODE" chooses the language; everything else is Qt's own options, which the
// application object takes.

// Answers --help or --version on standard output and exits with status 0; returns when the program
// is to start. Needs no display. Also names the application and its version.
void AnswerInformationOptions(int argc, char** argv);

// Before any display is opened: false, with a message on the terminal, when the command line holds
// an argument that neither the program nor Qt on any platform takes. An offscreen application
// takes Qt's own options from a copy of it; the few that only Qt's X11 platform takes are let by.
// Makes no application when there are no arguments.
bool CheckArgumentsBeforeDisplay(int argc, char** argv);

// After the Qt application object has taken its own options: false, with a message on the
// terminal, when anything else is left on the command line.
bool CheckRemainingArguments();

// The language the trainer speaks, a code of SpokenLanguages(): the one --language names among
// `arguments` (the program's name first), as a code or a locale name ("en" or "en_GB.UTF-8"), else
// the one `environment` asks for (DesktopLanguage). An unknown code was refused before.
QString LanguageToSpeak(const QStringList& arguments, const LanguageEnvironment& environment);
