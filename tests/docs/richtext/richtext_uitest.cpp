/*
 * Loads rich text through the reader and checks the QTextDocument that comes out: run formats,
 * paragraph formats, plain text, the built help pages, and damaged data. The table-driven tests
 * take one case, wrap its body with Rtf when it lacks a header, pass it through Load and read the
 * result back with BlockTexts, Fragments or FormatOf. One test loads into a QTextEdit to check
 * scrolling and undo, and another compares the strict reading with the lenient one. The tests
 * share only constant tables and helpers, so they can run in any order. A QApplication has to
 * exist first, because fonts and widgets depend on it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "docs/richtext/Cp1251.h"
#include "docs/richtext/RichTextReader.h"

namespace {

// A document with the usual font table around `body`; a body that is a whole document already
// ("{\rtf...") is taken as it is.
QByteArray Rtf(const QByteArray& body) {
  // Only the first five bytes decide, so a body that merely begins with a group, such as "{\\li284
  // a\\par}b", is still wrapped.
  if (body.startsWith("{\\rtf")) return body;
  // \\deff0 makes font 0 the default, which is why cases that name no font expect Times New Roman.
  // The numbers \\f0, \\f1 and \\f2 used in the tables refer to this font table; \\f9 is
  // deliberately not in it.
  return "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\froman\\fcharset204 Times New Roman;}"
         "{\\f1\\fswiss\\fcharset204 Arial;}{\\f2\\fmodern Courier New;}}" +
         body + "}";
}

// The document is a QObject and cannot be copied, hence the pointer. Blocks and fragments refer
// into it, so the caller must keep the result alive while it looks at them.
std::unique_ptr<QTextDocument> Load(const QByteArray& rtf) {
  auto document = std::make_unique<QTextDocument>();
  LoadRichText(*document, rtf);
  return document;
}

// The blocks' texts joined by '\n'; line separators, tabs and no-break spaces stay as they are.
QString BlockTexts(const QTextDocument& document) {
  // A QTextDocument has at least one block even when nothing was loaded, so an empty document
  // gives an empty string, and an empty paragraph shows as two '\n' in a row.
  QStringList lines;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    lines << block.text();
  }
  return lines.join(u'\n');
}

// A block without text gives an empty vector, so check the text before calling front() on the
// result.
std::vector<QTextFragment> Fragments(const QTextBlock& block) {
  std::vector<QTextFragment> fragments;
  for (auto it = block.begin(); !it.atEnd(); ++it) fragments.push_back(it.fragment());
  return fragments;
}

// The format of the first run whose text contains `probe`.
std::optional<QTextCharFormat> FormatOf(const QTextDocument& document, const QString& probe) {
  // The probe must lie within a single run: text split by a format change is not found. As the
  // first match wins, a probe letter must not occur earlier in the same body.
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (const QTextFragment& fragment : Fragments(block)) {
      if (fragment.text().contains(probe)) return fragment.charFormat();
    }
  }
  return std::nullopt;
}

// A format that asks for no family gives an empty string, which the character cases write as "".
QString FirstFamily(const QTextCharFormat& format) {
  const QStringList families = format.fontFamilies().toStringList();
  return families.isEmpty() ? QString() : families.first();
}

// The text with invisible characters spelled out, cut after 200 characters.
std::string Show(const QString& text) {
  std::string shown;
  for (QChar c : text.left(200)) {
    // This also covers the '\n' that BlockTexts puts between blocks: two blocks "a" and "b" show
    // as a<U+A>b, while a \\line inside one block shows as a<U+2028>b.
    if (c.unicode() < 0x20 || c.unicode() == 0x2028 || c.unicode() == 0xA0) {
      shown += "<U+" + QString::number(c.unicode(), 16).toUpper().toStdString() + ">";
    } else {
      shown += QString(c).toStdString();
    }
  }
  // The dots keep a text of exactly 200 characters distinct from a longer one that begins the same
  // way.
  if (text.size() > 200) shown += "...";
  return shown;
}

// Turns a case's name into the std::string that gtest wants for a test name. Such names must be
// unique within their table and consist of letters, digits or underscores.
std::string NameOf(const char* name) { return name; }

// Character formats: each run switches on and off, groups and \plain restore, sizes and fonts.
struct CharCase {
  const char* name;
  const char* body;
  // Text that picks out the run to check; the expectations below concern that run alone.
  const char* probe;
  bool bold;
  bool italic;
  bool underline;
  // Half the number given to \\fs, so \\fs17 expects 8.5. Without a size the reader is expected to
  // use 12.
  double points;
  const char* family;  // the first family asked for, "" for none
};

// The family follows the font's class before its table name: DeffChoosesTheDefault calls its
// \\fswiss font "B" and still expects Arial, whereas \\fnil has no class to go by and keeps the
// name Courier New. Sizes are held between 1 and 1638 points, so \\fs-5 gives 1. The group cases
// probe a run inside and one after the brace: in {\\b{\\i x}y}z the y has lost the italic of the
// inner group but keeps the bold of the outer one.
const CharCase kCharCases[] = {
    {"PlainTextInDefaultFont", "a", "a", false, false, false, 12, "Times New Roman"},
    {"BoldOn", "a\\b b\\b0 c", "b", true, false, false, 12, "Times New Roman"},
    {"BoldOffWithZero", "a\\b b\\b0 c", "c", false, false, false, 12, "Times New Roman"},
    {"BoldWithOne", "\\b1 x", "x", true, false, false, 12, "Times New Roman"},
    {"ItalicOn", "\\i i\\i0 n", "i", false, true, false, 12, "Times New Roman"},
    {"ItalicOff", "\\i i\\i0 n", "n", false, false, false, 12, "Times New Roman"},
    {"UnderlineOn", "\\ul u\\ulnone n", "u", false, false, true, 12, "Times New Roman"},
    {"UnderlineNone", "\\ul u\\ulnone n", "n", false, false, false, 12, "Times New Roman"},
    {"UnderlineZero", "\\ul u\\ul0 z", "z", false, false, false, 12, "Times New Roman"},
    {"PlainResetsAll", "\\b\\i\\ul\\fs40\\f1 x\\plain y", "y", false, false, false, 12,
     "Times New Roman"},
    {"SizeInHalfPoints", "\\fs30 s", "s", false, false, false, 15, "Times New Roman"},
    {"OddHalfPoints", "\\fs17 s", "s", false, false, false, 8.5, "Times New Roman"},
    {"SizeWithoutNumberIsDefault", "\\fs40\\fs x", "x", false, false, false, 12, "Times New Roman"},
    {"HugeSizeClamped", "\\fs99999999999 x", "x", false, false, false, 1638, "Times New Roman"},
    {"NegativeSizeClamped", "\\fs-5 x", "x", false, false, false, 1, "Times New Roman"},
    {"SwissIsSans", "\\f1 s", "s", false, false, false, 12, "Arial"},
    {"ModernIsMono", "\\f2 m", "m", false, false, false, 12, "Courier New"},
    {"UnknownFontNumberKeepsDefaultFamily", "\\f9 x", "x", false, false, false, 12, ""},
    {"GroupInside", "a{\\b\\i\\ul\\fs40\\f1 b}c", "b", true, true, true, 20, "Arial"},
    {"GroupRestores", "a{\\b\\i\\ul\\fs40\\f1 b}c", "c", false, false, false, 12,
     "Times New Roman"},
    {"NestedGroupRestoresOneLevel", "{\\b{\\i x}y}z", "y", true, false, false, 12,
     "Times New Roman"},
    {"DeffChoosesTheDefault", "{\\rtf1\\deff1{\\fonttbl{\\f0\\froman A;}{\\f1\\fswiss B;}} x}", "x",
     false, false, false, 12, "Arial"},
    {"FontTableWithoutGroups", "{\\rtf1{\\fonttbl\\f0\\fswiss Arial;\\f1\\froman Times;}\\f1 x}",
     "x", false, false, false, 12, "Times New Roman"},
    {"UnknownKindKeepsTableName", "{\\rtf1{\\fonttbl{\\f0\\fnil Courier New;}} x}", "x", false,
     false, false, 12, "Courier New"},
    {"HiddenFontTablePartsIgnored",
     "{\\rtf1{\\fonttbl{\\f0\\fswiss{\\*\\panose 020b0604020202020204}Arial;}} x}", "x", false,
     false, false, 12, "Arial"},
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of CharCase.
// Failures then print the case's name instead of its raw bytes.
void PrintTo(const CharCase& c, std::ostream* out) { *out << c.name; }

class CharFormats : public testing::TestWithParam<CharCase> {};

TEST_P(CharFormats, RunHasExpectedFormat) {
  const CharCase& c = GetParam();
  const auto document = Load(Rtf(c.body));
  const auto format = FormatOf(*document, QString::fromUtf8(c.probe));
  // Must be an ASSERT, since the checks below dereference the format.
  ASSERT_TRUE(format) << "no run with '" << c.probe << "' in '" << Show(BlockTexts(*document))
                      << "'";
  EXPECT_EQ(format->fontWeight() == QFont::Bold, c.bold) << "bold";
  EXPECT_EQ(format->fontItalic(), c.italic) << "italic";
  EXPECT_EQ(format->fontUnderline(), c.underline) << "underline";
  EXPECT_DOUBLE_EQ(format->fontPointSize(), c.points) << "size";
  // Compares the family asked for, not the font found for it, so this check does not depend on the
  // installed fonts.
  EXPECT_EQ(FirstFamily(*format).toStdString(), c.family) << "family";
}

// The generated names allow running a single row, for example
// RichText/CharFormats.RunHasExpectedFormat/BoldOn.
INSTANTIATE_TEST_SUITE_P(RichText, CharFormats, testing::ValuesIn(kCharCases),
                         [](const auto& info) { return NameOf(info.param.name); });

// The three font classes land on the installed Liberation families.
TEST(RichTextFonts, FontClassesResolveToLiberation) {
  // The body gives one single-letter run per class: r in the default font, s in \\f1 and m in
  // \\f2. QFontInfo reports the font actually matched, so the outcome depends on the machine's
  // font setup and not only on the reader.
  const auto document = Load(Rtf("r\\f1 s\\f2 m"));
  const struct {
    const char* probe;
    const char* resolved;
  } kCases[] = {{"r", "Liberation Serif"}, {"s", "Liberation Sans"}, {"m", "Liberation Mono"}};
  for (const auto& c : kCases) {
    const auto format = FormatOf(*document, QString::fromLatin1(c.probe));
    ASSERT_TRUE(format) << c.probe;
    EXPECT_EQ(QFontInfo(format->font()).family().toStdString(), c.resolved) << c.probe;
  }
}

// Paragraph formats in pixels at 96 dpi, applied to the paragraph that \par ends.
struct ParaCase {
  const char* name;
  const char* body;
  // Zero-based number of the block to check.
  int block;
  int left;
  int indent;
  // Zero by default, so that only rows about vertical spacing need to give these two.
  int top = 0;
  int bottom = 0;
};

const ParaCase kParaCases[] = {
    {"HalfCentimetreIs19Pixels", "\\li284 a", 0, 19, 0},
    {"HangingFirstLine", "\\li284\\fi-284 a", 0, 19, -19},
    {"FirstLineRounded", "\\fi567 a", 0, 0, 38},
    {"NegativeIndentRounded", "\\li-100 a", 0, -7, 0},
    {"HugeIndentClamped", "\\li99999999999 a", 0, 2112, 0},
    {"NextParagraphKeepsFormat", "\\li284 a\\par b", 1, 19, 0},
    {"PardResets", "\\li284\\fi100 a\\par\\pard b", 1, 0, 0},
    {"GroupRestoresParagraph", "{\\li284 a\\par}b", 1, 0, 0},
    {"FormatAtParCountsForWholeParagraph", "a\\li284\\par b", 0, 19, 0},
    {"LastParagraphWithoutPar", "a\\par{\\li284 b}", 1, 19, 0},
    {"SpaceBeforeAndAfter", "\\sb120\\sa60 a", 0, 0, 0, 8, 4},
};

void PrintTo(const ParaCase& c, std::ostream* out) { *out << c.name; }

class ParaFormats : public testing::TestWithParam<ParaCase> {};

TEST_P(ParaFormats, BlockHasExpectedIndents) {
  const ParaCase& c = GetParam();
  const auto document = Load(Rtf(c.body));
  const QTextBlock block = document->findBlockByNumber(c.block);
  // findBlockByNumber gives an invalid block when the number is out of range, and its format would
  // read as zeros and could match by accident.
  ASSERT_TRUE(block.isValid()) << "blocks: '" << Show(BlockTexts(*document)) << "'";
  // The margins are floating-point values compared exactly with integers, so the reader has to
  // round to whole pixels; an unrounded 18.93 would fail.
  EXPECT_EQ(block.blockFormat().leftMargin(), c.left) << "left margin";
  EXPECT_EQ(block.blockFormat().textIndent(), c.indent) << "first-line indent";
  EXPECT_EQ(block.blockFormat().topMargin(), c.top) << "space before";
  EXPECT_EQ(block.blockFormat().bottomMargin(), c.bottom) << "space after";
}

INSTANTIATE_TEST_SUITE_P(RichText, ParaFormats, testing::ValuesIn(kParaCases),
                         [](const auto& info) { return NameOf(info.param.name); });

// The text that comes out: breaks, escapes, Unicode, skipped words and destinations.
struct TextCase {
  const char* name;
  // A byte array and not a C string, because ControlBytesDropped contains a zero byte and gives
  // its length of 8 explicitly.
  QByteArray body;
  const char* text;  // UTF-8, blocks joined by '\n'
};

const TextCase kTextCases[] = {
    {"ParEndsBlock", "a\\par b", "a\nb"},
    {"FinalParAddsNoBlock", "a\\par", "a"},
    {"EmptyParagraphKept", "a\\par\\par b", "a\n\nb"},
    {"BackslashNewlineIsPar", "a\\\nb", "a\nb"},
    {"LineIsBreakInsideBlock", "a\\line b", "a\u2028b"},
    {"TabWordAndTabByte", "a\\tab b\tc", "a\tb\tc"},
    {"LineBreaksInDataIgnored", "a\nb\r\nc", "abc"},
    {"EscapedSpecials", "\\\\ \\{ \\}", "\\ { }"},
    {"SymbolsAndNamedPunctuation",
     "\\~\\_\\-\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote",
     "\u00A0\u2011\u2014\u2013\u2022\u2018\u2019\u201C\u201D"},
    {"SpaceAfterWordIsDelimiter", "\\b x\\b0  y", "x y"},
    {"UnknownWordsSkipped", "a\\foo42 b\\zzz c\\qj-7 d", "abcd"},
    {"OverlongWordSkipped", "a\\abcdefghijklmnopqrstuvwxyzabcdefghij b", "ab"},
    {"StarDestinationSkipped", "a{\\*\\unknown hidden {nested \\par} text}b", "ab"},
    {"TablesAndInfoSkipped",
     "{\\colortbl;\\red0\\green0\\blue255;}{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}a", "a"},
    {"HexEscapes", "\\'41\\'42\\'e0", "ABа"},
    {"ControlBytesDropped", QByteArray("a\\'01\x02\0b", 8), "ab"},
    {"UnicodeSkipsOneFallbackByDefault", "\\u1060?x", "Фx"},
    {"UnicodeWithoutFallback", "\\uc0\\u1060x", "Фx"},
    {"FallbackHexCountsAsOne", "\\uc2\\u1060\\'f4\\'f5x", "Фx"},
    {"FallbackEndsAtBrace", "\\uc3\\u1060{ab}c", "Фabc"},
    {"UcRestoredByGroup", "{\\uc0 x}\\u1060?y", "xФy"},
    {"NegativeUnicode", "\\u-4064?", "\uF020"},
    {"SurrogatePair", "\\u-10179?\\u-8704?", "\U0001F600"},
    {"LoneSurrogateReplaced", "\\uc0\\u-10179 x\\u-8704 y", "\uFFFDx\uFFFDy"},
    {"BinDataSkipped", "a\\bin3 {}}b", "ab"},
    {"TextAfterOutermostGroupDropped", "{\\rtf1 a}b", "a"},
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class TextOut : public testing::TestWithParam<TextCase> {};

TEST_P(TextOut, DocumentHasExpectedText) {
  const TextCase& c = GetParam();
  const auto document = Load(Rtf(c.body));
  // Both sides go through Show, so a failure message makes breaks and no-break spaces visible.
  EXPECT_EQ(Show(BlockTexts(*document)), Show(QString::fromUtf8(c.text)));
}

INSTANTIATE_TEST_SUITE_P(RichText, TextOut, testing::ValuesIn(kTextCases),
                         [](const auto& info) { return NameOf(info.param.name); });

TEST(RichTextCp1251, WholeAlphabetFromEscapesAndRawBytes) {
  QByteArray escaped;
  QByteArray raw;
  QString alphabet;
  for (int byte = 0xC0; byte <= 0xFF; ++byte) {
    escaped += "\\'" + QByteArray::number(byte, 16);
    raw += static_cast<char>(byte);
    // The 64 bytes 0xC0 to 0xFF map to consecutive characters, from U+0410 to 0x0410 + 0xFF - 0xC0
    // = U+044F.
    alphabet += QChar(0x0410 + byte - 0xC0);
  }
  // Checks the computed expectation against literal letters first, so an error in the formula
  // above is not blamed on the reader.
  ASSERT_EQ(alphabet.front(), QChar(u'А'));
  ASSERT_EQ(alphabet.back(), QChar(u'я'));
  EXPECT_EQ(Show(BlockTexts(*Load(Rtf(escaped)))), Show(alphabet));
  EXPECT_EQ(Show(BlockTexts(*Load(Rtf(raw)))), Show(alphabet));
}

TEST(RichTextCp1251, LettersAndSignsOutsideTheAlphabet) {
  // These bytes follow no simple offset and need individual entries. Byte 0x98 has no character in
  // code page 1251 and is expected as U+FFFD.
  const struct {
    unsigned char byte;
    char16_t character;
  } kCases[] = {{0xA8, u'Ё'}, {0xB8, u'ё'}, {0xAB, u'«'},   {0xBB, u'»'},   {0xB9, u'№'},
                {0x97, u'—'}, {0x96, u'–'}, {0x85, u'…'},   {0xA0, 0x00A0}, {0x88, u'€'},
                {0xB2, u'І'}, {0xAF, u'Ї'}, {0x98, 0xFFFD}, {0x41, u'A'},   {0x7E, u'~'}};
  for (const auto& c : kCases) {
    // Compared as integers so that a failure prints code numbers.
    EXPECT_EQ(static_cast<int>(Cp1251ToUnicode(c.byte)), static_cast<int>(c.character))
        << "byte 0x" << std::hex << static_cast<int>(c.byte);
  }
}

// Data that is not rich text shows as lines of plain text in code page 1251, in the view's font.
TEST(RichTextPlain, NonRtfDataIsPlainText) {
  // Passed to Load directly, as Rtf would put a header before it. \\r\\n, \\r and \\n each end one
  // line, the braces stay literal text, and the final \\n leaves an empty last block.
  const auto document = Load(QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2\r\n{\\b x}\rz\n"));
  EXPECT_EQ(Show(BlockTexts(*document)), Show(QString::fromUtf8("Привет\n{\\b x}\nz\n")));
  const auto format = FormatOf(*document, QStringLiteral("Привет"));
  ASSERT_TRUE(format);
  // Asks whether the property is set at all, not what it reads as: even an explicit normal weight
  // or 12-point size would override the view's own font.
  EXPECT_FALSE(format->hasProperty(QTextFormat::FontWeight));
  EXPECT_FALSE(format->hasProperty(QTextFormat::FontPointSize));
}

// The help pages as they are embedded.
struct PageCase {
  const char* file;
  // In page order and never empty, since the first entry must also be the text of the page's first
  // block.
  std::vector<const char*> headings;
  // The bold runs within body text, in page order; bold headings do not belong here.
  std::vector<const char*> boldButtons;
};

const PageCase kPages[] = {
    {"page0.rtf",
     {"Назначение", "Задача", "Сложность", "Управление", "Подсказка"},
     {"Готово", "Очистить", "Подсказка"}},
    {"page1.rtf", {"Помощь"}, {"Начать игру"}},
    {"page2.rtf", {"О методических указаниях"}, {}},
};

// Gives an empty array if the page cannot be opened, so callers have to make sure that they got
// something before trusting their results.
QByteArray ReadPage(const char* file) {
  // As the build writes it from the page's source.
  const QString path = QStringLiteral(FIGURON_HELP_RICH_TEXT_DIR "/ru/") + file;
  QFile page(path);
  return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
}

void PrintTo(const PageCase& c, std::ostream* out) { *out << c.file; }

class HelpPages : public testing::TestWithParam<PageCase> {};

TEST_P(HelpPages, HeadingsBoldSansBodySerifIndented) {
  const PageCase& c = GetParam();
  const QByteArray rtf = ReadPage(c.file);
  ASSERT_FALSE(rtf.isEmpty()) << c.file;
  // Where char is signed, a byte above 0x7F is negative. Cyrillic letters therefore have to be
  // written as escapes in the built pages.
  for (char byte : rtf) ASSERT_GE(byte, 0) << c.file << " is not pure ASCII";

  const auto document = Load(rtf);
  QStringList headings;
  QStringList bold;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    // An empty block has no fragments, and front() below needs at least one.
    if (block.text().isEmpty()) continue;
    // Arial marks a heading, either in the block's own character format or in its first run. The
    // remaining runs are then checked against that choice, so a heading that changes font halfway
    // fails.
    const bool heading = FirstFamily(block.charFormat()) == "Arial" ||
                         FirstFamily(Fragments(block).front().charFormat()) == "Arial";
    if (heading) headings << block.text();
    EXPECT_FALSE(block.text().contains(QChar(0xFFFD))) << Show(block.text());
    for (const QTextFragment& fragment : Fragments(block)) {
      const QTextCharFormat format = fragment.charFormat();
      const std::string where = c.file + (": " + Show(fragment.text()));
      const bool is_bold = format.fontWeight() == QFont::Bold;
      EXPECT_DOUBLE_EQ(format.fontPointSize(), 12) << where;
      if (heading) {
        EXPECT_TRUE(is_bold) << where;
        EXPECT_EQ(QFontInfo(format.font()).family().toStdString(), "Liberation Sans") << where;
      } else {
        if (is_bold) bold << fragment.text();
        EXPECT_EQ(QFontInfo(format.font()).family().toStdString(), "Liberation Serif") << where;
      }
    }
    if (!heading) {
      // The same 19 pixels that \\li284 gives in the paragraph cases.
      EXPECT_EQ(block.blockFormat().leftMargin(), 19) << Show(block.text());
    }
  }
  QStringList expected_headings;
  for (const char* heading : c.headings) expected_headings << QString::fromUtf8(heading);
  // Joining the lists checks order, number and wording in one comparison, and a failure shows both
  // lists whole.
  EXPECT_EQ(headings.join(" | ").toStdString(), expected_headings.join(" | ").toStdString());
  // Looks at the very first block without skipping empty ones, so a page must not open with a
  // blank paragraph.
  EXPECT_EQ(document->begin().text().toStdString(), c.headings.front()) << "first block";
  QStringList expected_bold;
  for (const char* button : c.boldButtons) expected_bold << QString::fromUtf8(button);
  EXPECT_EQ(bold.join(" | ").toStdString(), expected_bold.join(" | ").toStdString());
}

INSTANTIATE_TEST_SUITE_P(RichText, HelpPages, testing::ValuesIn(kPages), [](const auto& info) {
  // Drops the extension, because a dot is not allowed in a gtest name: page0.rtf becomes page0.
  return QString::fromLatin1(info.param.file).section('.', 0, 0).toStdString();
});

// Loading into a view starts at the top, and the old content leaves no undo history behind.
TEST(RichTextView, LoadShowsFromTheBeginning) {
  QTextEdit view;
  view.setReadOnly(true);
  view.resize(371, 301);
  view.show();
  const QByteArray page = ReadPage("page0.rtf");
  LoadRichText(view, page);
  QApplication::processEvents();
  QScrollBar* bar = view.verticalScrollBar();
  // With nothing to scroll, the bar would stay at 0 anyway and the check after the second load
  // would prove nothing.
  ASSERT_GT(bar->maximum(), 0) << "page 0 should need scrolling in the help view";
  // Scroll position and cursor are both moved to the end, so that the second load has something to
  // reset.
  bar->setValue(bar->maximum());
  view.moveCursor(QTextCursor::End);

  LoadRichText(view, page);
  QApplication::processEvents();
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(view.textCursor().position(), 0);
  EXPECT_FALSE(view.document()->isUndoAvailable());
}

// Bad input of every kind ends cleanly with no more characters than bytes read.
struct BadCase {
  // A std::string, since the random cases build their names at run time.
  std::string name;
  QByteArray data;
  const char* text;  // expected text, or nullptr when anything bounded will do
};

QByteArray Repeat(const char* piece, int count) { return QByteArray(piece).repeated(count); }

std::vector<BadCase> BadCases() {
  // These go to Load as they stand, headers included. HugeUc expects the fallback count to be
  // capped at 16: the letters a to p are skipped and the text resumes at q. HexWithOneDigit drops
  // the lone 4 but keeps the z after it. HugeBin claims more bytes than remain, so the rest of the
  // data is swallowed. The cases with 100000 braces would exhaust the stack of a reader that
  // recursed once per group.
  std::vector<BadCase> cases = {
      {"UnclosedGroups", "{\\rtf1 {{{a", "a"},
      {"ExtraClosingBraces", "{\\rtf1 a}}}} b", "a"},
      {"TruncatedHexAtEnd", "{\\rtf1 a\\'", "a"},
      {"HexWithOneDigitAtEnd", "{\\rtf1 a\\'4", "a"},
      {"HexWithOneDigit", "{\\rtf1 a\\'4z}", "az"},
      {"BackslashAtEnd", "{\\rtf1 a\\", "a"},
      {"WordAtEnd", "{\\rtf1 a\\fs", "a"},
      {"HugeUnicode", "{\\rtf1\\uc0\\u99999999999 x}", "\uFFFDx"},
      {"HugeBin", "{\\rtf1 a\\bin99999999999 bcd}", "a"},
      {"HugeUc", "{\\rtf1\\uc99999999999\\u1060 abcdefghijklmnopqrstuvwxyz}", "Фqrstuvwxyz"},
      {"DeepNesting", "{\\rtf1" + Repeat("{", 100000) + "x" + Repeat("}", 100000) + "y}", "xy"},
      {"DeepNestingUnclosed", "{\\rtf1" + Repeat("{\\b ", 100000) + "x", "x"},
      {"OverlongWord", "{\\rtf1\\" + Repeat("b", 100000) + " x}", "x"},
      {"OverlongNumber", "{\\rtf1\\fs" + Repeat("9", 100000) + " x}", "x"},
      {"FontTableUnclosed", "{\\rtf1{\\fonttbl{\\f0\\froman Times", ""},
      {"HugeFontNumbers", "{\\rtf1{\\fonttbl{\\f99999999999\\fswiss A;}}\\f99999999999 x}", "x"},
      {"ManyFonts", "{\\rtf1{\\fonttbl" + Repeat("\\f7 x;", 20000) + "}y}", "y"},
      {"OnlyBraces", "{\\rtf1" + Repeat("{}", 50000) + "}", ""},
  };
  // Random bytes, random bytes after an RTF header, and random sequences of the reader's tokens.
  const char* tokens[] = {"{",    "}",     "\\b ",      "\\par ", "\\'e0",   "\\u1060 ", "\\uc2 ",
                          "\\*",  "\\f1 ", "\\fonttbl", "x",      "\\bin5 ", "\\'",      "\\",
                          "\\li", "-",     "99999",     " ",      "\xff",    "\\line",   ";"};
  // The fixed seed makes the same inputs on each run, so a failing RandomTokens3 can be repeated.
  // All rounds draw from this one generator: an added or removed draw, or a changed token list,
  // alters the cases that follow.
  std::mt19937 random(20240531);
  for (int round = 0; round < 8; ++round) {
    QByteArray bytes;
    QByteArray soup = "{\\rtf1";
    for (int i = 0; i < 4096; ++i) bytes += static_cast<char>(random() & 0xFF);
    for (int i = 0; i < 4096; ++i) soup += tokens[random() % std::size(tokens)];
    const std::string n = std::to_string(round);
    // The round number keeps the names unique; nullptr leaves the text unchecked, so only the size
    // bound applies.
    cases.push_back({"RandomBytes" + n, bytes, nullptr});
    cases.push_back({"RandomBytesAfterHeader" + n, "{\\rtf1" + bytes, nullptr});
    cases.push_back({"RandomTokens" + n, soup, nullptr});
  }
  return cases;
}

void PrintTo(const BadCase& c, std::ostream* out) { *out << c.name; }

class BadInput : public testing::TestWithParam<BadCase> {};

TEST_P(BadInput, EndsCleanlyAndBounded) {
  const BadCase& c = GetParam();
  const auto document = Load(c.data);
  // characterCount includes the final paragraph separator, so an empty document counts 1, hence
  // the + 1. For the 11 bytes of UnclosedGroups the limit is 12 and the count is 2.
  EXPECT_LE(document->characterCount(), c.data.size() + 1);
  if (c.text != nullptr) {
    EXPECT_EQ(Show(BlockTexts(*document)), Show(QString::fromUtf8(c.text)));
  }
}

INSTANTIATE_TEST_SUITE_P(RichText, BadInput, testing::ValuesIn(BadCases()),
                         [](const auto& info) { return info.param.name; });

// The strict reading refuses what the reader would mend in cut or broken text, naming the line;
// sound text it reads as the lenient reading does.
TEST(RichTextStrict, RefusesUnbalancedAndCutTextOnItsLine) {
  // Where the cut falls depends on the page's text, so editing page1 or page2 can change the fault
  // or the line expected for its half.
  const auto half = [](const char* file) {
    const QByteArray page = ReadPage(file);
    return page.left(page.size() / 2);
  };
  const struct {
    const char* name;
    QByteArray data;
    const char* fault;  // "<line>: <what>", or empty for sound text
  } cases[] = {
      {"page0", ReadPage("page0.rtf"), ""},
      {"page1", ReadPage("page1.rtf"), ""},
      {"page2", ReadPage("page2.rtf"), ""},
      {"line breaks after the end", "{\\rtf1 a}\r\n\n", ""},
      {"page1 cut in half", half("page1.rtf"),
       "3: the data ends inside the group opened on line 1"},
      {"page2 cut in half", half("page2.rtf"), "3: the data ends in a backslash"},
      {"an inner group left open", "{\\rtf1\n{\\b x}\n{\\i y\n\n",
       "3: the data ends inside the group opened on line 3"},
      {"a closing brace too many", "{\\rtf1 a}\n} b}",
       "2: text after the brace that closes the outermost group (opened on line 1): the braces "
       "do not balance"},
      {"a brace closing the page early", "{\\rtf1 {a}}\n\\par b}",
       "2: text after the brace that closes the outermost group (opened on line 1): the braces "
       "do not balance"},
      {"a backslash at the end", "{\\rtf1\n a\\", "2: the data ends in a backslash"},
      {"an escape cut at the end", "{\\rtf1\n a\\'e", "2: a \\' escape without its two hex digits"},
      {"an escape with one digit", "{\\rtf1 a\\'4z}", "1: a \\' escape without its two hex digits"},
      {"\\bin data cut short", "{\\rtf1 a\\bin20 bcd}", "1: the \\bin data is cut short"},
      {"groups too deep", "{\\rtf1" + Repeat("{", 300) + "x" + Repeat("}", 300) + "}",
       "1: groups are nested deeper than 256 levels"},
      {"plain text", "Help\nfor pupils",
       "1: the data does not begin with {\\rtf: it is no rich text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Catches a help page that could not be read, which would otherwise be tested as empty data.
    ASSERT_FALSE(c.data.isEmpty());
    QTextDocument strict;
    const std::optional<RichTextFault> fault = LoadRichTextStrictly(strict, c.data);
    // No fault becomes an empty string, so sound and faulty cases share one comparison.
    EXPECT_EQ(fault ? std::to_string(fault->line) + ": " + fault->what.toStdString() : "", c.fault);
    if (!fault) {
      EXPECT_EQ(Show(BlockTexts(strict)), Show(BlockTexts(*Load(c.data))));
    }
  }
}

// Braces beyond the depth limit are only counted: formatting inside them stays until the group at
// the limit closes, and everything outside it is restored.
TEST(RichTextDepth, FormattingBeyondTheLimitEndsWithTheOuterGroups) {
  // The 300 inner groups exceed the limit of 256. If the surplus opening braces were not counted,
  // their closing braces would end the outermost group too early and y would be dropped as text
  // after the end.
  const auto document = Load("{\\rtf1" + Repeat("{", 300) + "\\b x" + Repeat("}", 300) + "y}");
  // Must be an ASSERT: it ensures that both letters are present before the FormatOf results below
  // are dereferenced unchecked.
  ASSERT_EQ(BlockTexts(*document).toStdString(), "xy");
  EXPECT_EQ(FormatOf(*document, "x")->fontWeight(), QFont::Bold);
  EXPECT_EQ(FormatOf(*document, "y")->fontWeight(), QFont::Normal);
}

}  // namespace
