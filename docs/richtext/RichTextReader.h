#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QTextDocument;
class QTextEdit;

// A reader for the rich text (RTF) the help pages are written in. It understands:
//   groups { }; the font table (\fonttbl with \froman, \fswiss, \fmodern, \fnil ..., \fcharset) and
//   \deff; \plain \b \b0 \i \i0 \ul \ul0 \ulnone \fsN (half-points) \fN; \pard \liN \fiN \sbN \saN
//   (twips); \par \line \tab; \'hh; \uN with \ucN fallback skipping; \\ \{ \} \~ \_ \- and the
//   named punctuation words (\emdash, \endash, \bullet, \lquote, \rquote, \ldblquote, \rdblquote).
// Everything else is skipped: unknown control words and symbols, {\* ...} destinations, and the
// \colortbl, \stylesheet, \info, \pict and similar destinations.
//
// Mapping: text bytes and \'hh escapes are read in code page 1251 whatever \ansicpg or \fcharset
// says. \froman asks for "Times New Roman", \fswiss for "Arial", \fmodern for "Courier New" (which
// fontconfig resolves to the Liberation families); other fonts keep their table name. Text in no
// known font keeps the document's default family. Twips become pixels at 96 dpi (15 twips a pixel,
// rounded: 284 twips are 19 pixels). Each \par ends a block; a \par that ends the text adds no
// empty block, as in a rich-text control that already holds a final paragraph mark. \line is a line
// break within the block (U+2028), \tab a tab character.
//
// Bad input never stops reading with an error; the reader does this instead:
//   - data that does not begin with "{\rtf" is plain text in code page 1251 (line breaks end
//     blocks), as a rich-text control shows a stream it cannot read as RTF;
//   - text after the outermost group closes, and an unclosed group at the end, are dropped/closed;
//   - groups nest to 256 levels; deeper braces are only counted, so formatting inside them is not
//     restored until the group at level 256 closes;
//   - numbers saturate at +/-10^9, then each property clamps to its range (font size 1..1638 pt,
//     indents +/-31680 twips, \uc 0..16, \u to a 16-bit unit: anything else gives U+FFFD);
//   - a \' without two hex digits is dropped with the one digit it has; control characters are
//     dropped, unpaired surrogates become U+FFFD, and a \binN skips at most the bytes that are
//     left.
// One pass over the bytes, no recursion: time and memory grow linearly with the input, and the
// document never holds more characters than the input has bytes.

// Replaces the document's content with the rich text. Undo is off while it loads, so the undo
// stack does not keep the old content.
void LoadRichText(QTextDocument& document, const QByteArray& rtf);

// Replaces the view's content with the rich text, shown from its beginning (cursor at the start,
// scrolled to the top).
void LoadRichText(QTextEdit& view, const QByteArray& rtf);

// What a strict reading refused: the line of the data it is on (from 1) and what it is.
struct RichTextFault {
  int line = 0;
  QString what;
};

// Reads the rich text into the document as LoadRichText does, but refuses what LoadRichText
// mends in text that was cut or broken: data that does not begin with "{\rtf", a closing brace
// that ends the outermost group before the data ends (braces that do not balance), the data
// ending inside a group, a backslash, a \' escape or \bin data, and groups nested deeper than
// the reader keeps. Reading stops at the first of these, which is returned; none for sound text.
std::optional<RichTextFault> LoadRichTextStrictly(QTextDocument& document, const QByteArray& rtf);
