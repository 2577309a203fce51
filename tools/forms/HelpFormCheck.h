#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reads `text`, the help dialog's stored form, back as the program reads it and checks what came
// in: no error of the readers (nor one the page list only shows and reads on past), Docs1 showing
// its pages in RichEdit1, three pages with page 0 selected, the rich text of each page read
// strictly, and the text written again from what was read being `text` itself. Returns one line
// a problem, none for a sound form:
//   <form>:<line>: <page file>: <what>   an error of the readers, in the page whose entry it is in
//   <pages><page file>:<line>: <what>     a fault of a page's rich text, on its line
// `form` names the text, `pages` goes before a page's file name (its folder and a slash, or the
// form's name and a blank).
QStringList CheckHelpForm(const QByteArray& text, const QString& form, const QString& pages);
