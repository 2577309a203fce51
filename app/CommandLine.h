#pragma once

// The trainer's command line: "--help" and "--version" answer on the terminal before any display
// is opened; everything else is Qt's own options, which the application object takes.

// Answers --help or --version on standard output and exits with status 0; returns when the program
// is to start. Needs no display. Also names the application and its version.
void AnswerInformationOptions(int argc, char** argv);

// After the Qt application object has taken its own options: false, with a message on the
// terminal, when anything else is left on the command line.
bool CheckRemainingArguments();
