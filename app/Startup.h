#pragma once

#include <QString>
#include <memory>

#include "app/Unit1.h"
#include "dialogs/Unit2.h"
#include "dialogs/Unit7.h"
#include "dialogs/Unit8.h"
#include "dialogs/Unit9.h"

// The program's forms, made once in their order and kept until exit: the main window first (it
// paints the button faces the dialogs use), then the dialogs, which it is told about.
struct TFiguronForms {
  TFiguronForms();
  TForm1 Form1;
  TForm7 Form7;
  TForm8 Form8;
  TForm2 Form2;
  TForm9 Form9;
};

// Makes the program's forms. An error while one of them reads its stored form is shown in a
// message box captioned `caption`, with the error's text; then there are no forms.
std::unique_ptr<TFiguronForms> CreateForms(const QString& caption);

// The trainer's start-up sequence after the Qt application object exists: the random generator's
// unit start-up, the texts of `language` (a code of SpokenLanguages()) installed, the application
// titled with the program's name, the forms created in their order, the message loop, and the
// unit shut-down after it. Returns the loop's exit code, or 1 when a form could not be made (after
// its message).
int RunFiguron(const QString& language = QStringLiteral("ru"));

// Settings of Qt that must be made before the QApplication exists. The program takes no text
// input, so no input method is loaded: with one, every opening of a dialog whose view has the
// focus makes the next opening slower (help pages opened thousands of times).
void PrepareQtEnvironment();
