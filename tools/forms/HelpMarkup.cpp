#include "tools/forms/HelpMarkup.h"

#include <QList>
#include <QStringDecoder>
#include <vector>

#include "docs/richtext/Cp1251.h"

namespace {

// The head every page starts with: the Russian code page, Times New Roman for the body (f0),
// Arial for the headings (f1).
constexpr char kHeader[] =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\froman\\fcharset204 Times New "
    "Roman;}{\\f1\\fswiss\\fcharset204 Arial;}}\n";
constexpr int kIndentTwips = 284;  // 0.5 cm a step

[[noreturn]] void Fail(int line, const QString& what) { throw THelpMarkupError{line, what}; }

// A heading or a paragraph: its text, and the source line each of its lines starts on.
struct Block {
  bool heading = false;
  int indent = 0;  // steps of kIndentTwips
  QString text;
  std::vector<std::pair<qsizetype, int>> lines;  // (offset in text, line number), ascending

  int LineAt(qsizetype offset) const {
    int line = lines.front().second;
    for (const auto& [start, number] : lines)
      if (start <= offset) line = number;
    return line;
  }
};

// The source's lines as text; a line that is not UTF-8 fails.
QStringList DecodedLines(const QByteArray& utf8) {
  QByteArray bytes = utf8;
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  QStringList lines;
  int number = 0;
  for (const QByteArray& raw : bytes.split('\n')) {
    ++number;
    QStringDecoder decode(QStringDecoder::Utf8);
    QString line = decode(raw);
    if (decode.hasError()) Fail(number, QStringLiteral("the line is not UTF-8"));
    if (line.endsWith(u'\r')) line.chop(1);
    lines << line;
  }
  return lines;
}

std::vector<Block> ReadBlocks(const QStringList& lines) {
  std::vector<Block> blocks;
  bool in_paragraph = false;
  for (int i = 0; i < lines.size(); ++i) {
    const int number = i + 1;
    const QString line = lines[i];
    if (line.contains(u'\t')) Fail(number, QStringLiteral("a tab: indent with two blanks a step"));
    const QString text = line.trimmed();
    if (text.isEmpty()) {
      in_paragraph = false;
      continue;
    }
    if (line.startsWith(u'#')) {
      const QString heading = line.mid(2).trimmed();
      if (!line.startsWith(QLatin1String("# ")) || heading.isEmpty())
        Fail(number, QStringLiteral("a heading is \"# \" and its text on one line (\\# for a #)"));
      blocks.push_back({true, 0, heading, {{0, number}}});
      in_paragraph = false;
      continue;
    }
    if (in_paragraph) {
      Block& paragraph = blocks.back();
      paragraph.text += u' ';
      paragraph.lines.emplace_back(paragraph.text.size(), number);
      paragraph.text += text;
      continue;
    }
    const qsizetype blanks = line.indexOf(text.front());
    if (blanks % 2 != 0)
      Fail(number,
           QStringLiteral("an indent of %1 blanks: indent with two blanks a step").arg(blanks));
    blocks.push_back({false, int(blanks / 2), text, {{0, number}}});
    in_paragraph = true;
  }
  if (blocks.empty()) Fail(1, QStringLiteral("the page has no text"));
  return blocks;
}

// One character of text as rich text: the code page's byte where it has one, else a Unicode
// escape (its UTF-16 unit as a signed number, "?" for readers that cannot show it).
void AppendCharacter(QByteArray& out, char16_t c, int line) {
  if (c == u'\\' || c == u'{' || c == u'}') {
    out += '\\';
    out += char(c);
  } else if (c < 0x20) {
    Fail(line, QStringLiteral("a control character (%1)").arg(int(c)));
  } else if (c < 0x80) {
    out += char(c);
  } else if (const std::optional<unsigned char> byte = UnicodeToCp1251(c)) {
    out += "\\'" + QByteArray::number(*byte, 16).rightJustified(2, '0');
  } else {
    out += "\\u" + QByteArray::number(static_cast<qint16>(c)) + '?';
  }
}

// What an open mark is called in a message.
QString MarkName(char mark) {
  switch (mark) {
    case 'b':
      return QStringLiteral("bold (**)");
    case 'i':
      return QStringLiteral("italic (*)");
    default:
      return QStringLiteral("a button's name ([)");
  }
}

// A heading's or a paragraph's text as rich text: the marks become groups.
QByteArray InlineText(const Block& block) {
  const QString& text = block.text;
  QByteArray out;
  struct Open {
    char mark;  // 'b' bold, 'i' italic, '[' a button's name
    qsizetype at;
  };
  std::vector<Open> open;
  qsizetype i = 0;
  const auto line = [&] { return block.LineAt(i); };
  const auto toggle = [&](char mark) {
    if (!open.empty() && open.back().mark == mark) {
      open.pop_back();
      out += '}';
      return;
    }
    for (const Open& outer : open)
      if (outer.mark == mark || outer.mark == '[')
        Fail(line(), QStringLiteral("%1 opens or closes inside %2")
                         .arg(MarkName(mark), MarkName(open.back().mark)));
    open.push_back({mark, i});
    out += mark == 'b' ? "{\\b " : "{\\i ";
  };
  for (; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c == u'\\') {
      const char16_t next = i + 1 < text.size() ? text[i + 1].unicode() : 0;
      if (next == 0 || !QStringLiteral("\\*[]#").contains(QChar(next)))
        Fail(line(), QStringLiteral("a backslash goes only before \\, *, [, ] or #"));
      AppendCharacter(out, next, line());
      ++i;
    } else if (c == u'*') {
      const bool bold = i + 1 < text.size() && text[i + 1] == u'*';
      toggle(bold ? 'b' : 'i');
      if (bold) ++i;
    } else if (c == u'[') {
      if (!open.empty() && open.back().mark == '[')
        Fail(line(), QStringLiteral("a [ inside a button's name"));
      open.push_back({'[', i});
      out += "{\\b ";
    } else if (c == u']') {
      if (open.empty() || open.back().mark != '[')
        Fail(line(), QStringLiteral("a ] without its [ (\\] for a ])"));
      open.pop_back();
      out += '}';
    } else {
      AppendCharacter(out, c, line());
    }
  }
  if (!open.empty())
    Fail(block.LineAt(open.back().at),
         QStringLiteral("%1 is not closed").arg(MarkName(open.back().mark)));
  return out;
}

}  // namespace

QByteArray HelpMarkupToRichText(const QByteArray& utf8) {
  const std::vector<Block> blocks = ReadBlocks(DecodedLines(utf8));
  QByteArray out(kHeader);
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const Block& block = blocks[b];
    out += "\\pard\\plain";
    if (b > 0 && block.heading) out += "\\sb120";
    if (b > 0 && !block.heading && !blocks[b - 1].heading) out += "\\sb60";
    if (block.indent > 0) out += "\\li" + QByteArray::number(block.indent * kIndentTwips);
    out += block.heading ? "\\f1\\fs24\\b " : "\\f0\\fs24 ";
    out += InlineText(block) + "\\par\n";
  }
  out += "}\n";
  return out;
}
