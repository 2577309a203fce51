#pragma once

#include <QByteArray>
#include <QString>

// The help pages' sources: one UTF-8 file a page and language (resources/help/<code>/pageN.help)
// in a small markup, which the build writes as the rich text the help form stores.
//
//   # Heading          a section's heading, on one line (bold sans-serif type)
//   Some text          a paragraph of body text (12-point serif type); its lines are joined with
//   going on           a blank, and an empty line ends it
//     Some text        each two blanks before a paragraph's first line indent it by 0.5 cm
//   **bold** *italic*  inside a heading or a paragraph; they may nest
//   [Готово]           the name of a button, as the page shows it (bold)
//   \* \[ \] \# \\     the character itself
//
// A heading after anything gets 6 points of space before it, a paragraph after a paragraph 3
// points: the spacing the pages have. A character the Russian code page lacks is written as a
// Unicode escape, so every language's pages go into the same kind of rich text.

// A line of a source that cannot be read, and why.
struct THelpMarkupError {
  int line;
  QString what;
};

// The rich text of a page written in the markup; raises THelpMarkupError.
QByteArray HelpMarkupToRichText(const QByteArray& utf8);
