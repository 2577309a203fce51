// The help pages' markup written as rich text: what each mark becomes, the spacing and indents the
// pages have, the code page and Unicode escapes, and a clear error on its line for what cannot be
// read.
#include "tools/forms/HelpMarkup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The start expected of each converted page, up to and including the newline. The bodies below
// choose between its two fonts: \f1 in headings, \f0 in paragraphs.
const std::string kHeader =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\froman\\fcharset204 Times New "
    "Roman;}{\\f1\\fswiss\\fcharset204 Arial;}}\n";

std::string RichText(const char* markup) {
  return HelpMarkupToRichText(QByteArray(markup)).toStdString();
}

// Compares whole documents rather than fragments, so a stray blank or a missing \par fails as
// surely as a wrong letter.
TEST(HelpMarkup, EachMarkBecomesTheRichTextOfThePages) {
  // Spacing depends on the block above: the first block has no \sb, a paragraph after a paragraph
  // gets \sb60, a heading below another block gets \sb120, and a paragraph right after a heading
  // gets none. Two blanks of indent give \li284, four give \li568. A character outside the code
  // page becomes signed 16-bit UTF-16 units, each with ? as its fallback: U+1F600 is the pair
  // 55357 and 56832, and subtracting 65536 from each gives -10179 and -8704.
  const struct {
    const char* name;
    const char* markup;
    const char* body;  // between the header and the closing brace
  } cases[] = {
      {"a heading", "# Помощь\n",
       "\\pard\\plain\\f1\\fs24\\b \\'cf\\'ee\\'ec\\'ee\\'f9\\'fc\\par\n"},
      {"a paragraph without indent", "Text\n", "\\pard\\plain\\f0\\fs24 Text\\par\n"},
      {"an indented paragraph", "  Text\n", "\\pard\\plain\\li284\\f0\\fs24 Text\\par\n"},
      {"two steps of indent", "    Text\n", "\\pard\\plain\\li568\\f0\\fs24 Text\\par\n"},
      {"lines joined with a blank", "  one\n  two  \n three\n",
       "\\pard\\plain\\li284\\f0\\fs24 one two three\\par\n"},
      {"a heading, then a paragraph, then another", "# H\n  a\n\n  b\n",
       "\\pard\\plain\\f1\\fs24\\b H\\par\n\\pard\\plain\\li284\\f0\\fs24 a\\par\n"
       "\\pard\\plain\\sb60\\li284\\f0\\fs24 b\\par\n"},
      {"a heading after a paragraph, and after a heading", "a\n# H\n# I\n",
       "\\pard\\plain\\f0\\fs24 a\\par\n\\pard\\plain\\sb120\\f1\\fs24\\b H\\par\n"
       "\\pard\\plain\\sb120\\f1\\fs24\\b I\\par\n"},
      {"a paragraph ends at the heading below it", "a\n# H\n",
       "\\pard\\plain\\f0\\fs24 a\\par\n\\pard\\plain\\sb120\\f1\\fs24\\b H\\par\n"},
      {"bold and italic, nested", "**b *i* b** *i*",
       "\\pard\\plain\\f0\\fs24 {\\b b {\\i i} b} {\\i i}\\par\n"},
      {"a button's name", "press [Start game] now",
       "\\pard\\plain\\f0\\fs24 press {\\b Start game} now\\par\n"},
      {"a button's name in bold", "**[OK]**", "\\pard\\plain\\f0\\fs24 {\\b {\\b OK}}\\par\n"},
      {"the marks' characters escaped", "\\*a\\* \\[b\\] \\\\ \\#",
       "\\pard\\plain\\f0\\fs24 *a* [b] \\\\ #\\par\n"},
      {"rich text's own characters", "{x} \\\\y", "\\pard\\plain\\f0\\fs24 \\{x\\} \\\\y\\par\n"},
      {"a # inside a paragraph", "a\n  # b", "\\pard\\plain\\f0\\fs24 a # b\\par\n"},
      {"the code page's letters and punctuation", "Ёж «—» №",
       "\\pard\\plain\\f0\\fs24 \\'a8\\'e6 \\'ab\\'97\\'bb \\'b9\\par\n"},
      {"what the code page lacks, as Unicode", "ä € 😀",
       "\\pard\\plain\\f0\\fs24 \\u228? \\'88 \\u-10179?\\u-8704?\\par\n"},
      {"Windows line ends and a byte order mark", "\xEF\xBB\xBF# H\r\n  a\r\n",
       "\\pard\\plain\\f1\\fs24\\b H\\par\n\\pard\\plain\\li284\\f0\\fs24 a\\par\n"},
  };
  for (const auto& c : cases) {
    // Puts the case's name into a failure message, as the cases share the same assertion.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RichText(c.markup), kHeader + c.body + "}\n");
  }
}

TEST(HelpMarkup, WhatCannotBeReadFailsOnItsLine) {
  const struct {
    const char* name;
    const char* markup;
    int line;
    const char* says;
  } cases[] = {
      {"nothing", "\n  \n", 1, "no text"},
      {"a heading without a blank", "text\n\n#Heading\n", 3, "heading"},
      {"a heading without text", "# \n", 1, "heading"},
      {"an odd indent", "# H\n   text\n", 2, "3 blanks"},
      {"a tab", "# H\n\ttext\n", 2, "tab"},
      {"bold left open, named where it opens", "# H\n\n  a **b\n  c\n  d\n", 3, "bold"},
      {"italic left open", "*a", 1, "italic"},
      {"marks that cross", "**a *b** c*", 1, "inside"},
      {"emphasis inside a button's name", "[**OK**]", 1, "inside a button"},
      {"a button's name left open", "a\n[OK\n", 2, "button"},
      {"a ] alone", "a\nb]\n", 2, "without its ["},
      {"a [ inside a button's name", "[a [b]]", 1, "[ inside"},
      {"a backslash before a letter", "a\n\n  b \\n", 3, "backslash"},
      {"a backslash at the end", "a \\", 1, "backslash"},
      {"a control character", "a\x01", 1, "control"},
      {"not UTF-8", "# H\n\xC3\x28\n", 2, "UTF-8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the markup's own error type is caught; another exception would leave the loop and fail
    // the test before the later cases run.
    try {
      HelpMarkupToRichText(QByteArray(c.markup));
      // Reached only when the conversion accepted the bad markup; without this line such a case
      // would pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const THelpMarkupError& e) {
      EXPECT_EQ(e.line, c.line) << e.what.toStdString();
      EXPECT_TRUE(e.what.contains(QLatin1String(c.says))) << e.what.toStdString();
    }
  }
}

}  // namespace
