/*
 * Turns the text of a form into a tree of FormObject values and such a tree back into text. Parser
 * reads the bytes once from front to back by recursive descent: objects read properties,
 * properties read values, and a collection value reads properties again. Its position and line
 * number move together, and any error leaves by an exception, so a caller gets a whole tree or
 * none. The writer walks the tree in the same shape and appends to a single buffer, with Pieces
 * cutting long strings into parts that the parser joins again.
 */
#include "objects/TextForm.h"

#include <charconv>
#include <limits>

#include "objects/Exceptions.h"

namespace Classes {
namespace {

// The indent and the " +" after a piece are not counted, so a written line can be longer than
// this.
constexpr int kPieceLength = 64;

bool IsIdentStart(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsIdentChar(unsigned char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
int HexDigit(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool SameKeyword(const QByteArray& word, const char* keyword) {
  return word.compare(keyword, Qt::CaseInsensitive) == 0;
}

class Parser {
 public:
  Parser(const char* data, std::size_t size)
      : p_(reinterpret_cast<const unsigned char*>(data)), end_(p_ + size) {}

  FormObject Root() {
    SkipBlanks();
    if (!SameKeyword(Ident(), "object")) Fail("'object' expected");
    FormObject root = Object();
    SkipBlanks();
    if (p_ != end_) Fail("Text after the end of the object");
    return root;
  }

 private:
  [[noreturn]] void Fail(const char* what) const {
    throw EParserError(QStringLiteral("%1 on line %2").arg(QLatin1String(what)).arg(line_));
  }

  bool AtEnd() const { return p_ == end_; }
  // The 0 at the end of the text cannot be told from a NUL byte in it, so code that must know the
  // difference asks AtEnd as well.
  unsigned char Peek() const { return AtEnd() ? 0 : *p_; }

  void SkipBlanks() {
    while (!AtEnd()) {
      const unsigned char c = *p_;
      // A CR directly before LF is passed over without counting, and the LF then counts, so CR LF
      // is one line and a lone CR is one too.
      if (c == '\n' || (c == '\r' && (p_ + 1 == end_ || p_[1] != '\n'))) {
        ++line_;
      } else if (c != ' ' && c != '\t' && c != '\r') {
        return;
      }
      ++p_;
    }
  }

  // One identifier, or several joined by dots when `dotted`; fails on anything else.
  QByteArray Ident(bool dotted = false) {
    SkipBlanks();
    if (AtEnd() || !IsIdentStart(*p_))
      Fail(AtEnd() ? "Unexpected end of text" : "Identifier expected");
    const unsigned char* start = p_;
    for (;;) {
      while (!AtEnd() && IsIdentChar(*p_)) ++p_;
      // A dot is taken only when another identifier follows it: "Font.Size" is one word, but
      // "Font." ends before the dot, which the caller then meets.
      if (!dotted || Peek() != '.' || p_ + 1 == end_ || !IsIdentStart(p_[1])) break;
      ++p_;
    }
    return QByteArray(reinterpret_cast<const char*>(start), p_ - start);
  }

  void Expect(char c, const char* message) {
    SkipBlanks();
    if (Peek() != static_cast<unsigned char>(c)) Fail(message);
    ++p_;
  }

  void Enter() {
    // Objects and collections share this counter, so it limits the recursion of both together and
    // hostile or broken input cannot exhaust the stack. It is lowered only on success; after a
    // failure the parser is not used again.
    if (++depth_ > kMaxFormDepth) Fail("Nesting too deep");
  }

  // After "object": the header, the properties and inner objects, up to "end".
  FormObject Object() {
    Enter();
    FormObject object;
    object.line = line_;
    object.class_name = Ident();
    SkipBlanks();
    if (Peek() == ':') {
      ++p_;
      // Only the colon tells whether the first word was a name. In "object Docs1: TDocs" the word
      // Docs1 is first stored as the class and moved here; in "object TDocs" it stays the class
      // and the name stays empty.
      object.name = object.class_name;
      object.class_name = Ident();
    }
    for (;;) {
      // Blanks are skipped before the line is noted, so it is the line of the word itself and not
      // that of the end of the previous property.
      SkipBlanks();
      const int line = line_;
      const QByteArray word = Ident(true);
      // The whole dotted word is compared, so "end" and "object" cannot be property names here,
      // while "End.Size" still can.
      if (SameKeyword(word, "end")) break;
      if (SameKeyword(word, "object")) {
        object.children.push_back(Object());
        continue;
      }
      object.properties.push_back(Property(word, line));
    }
    --depth_;
    return object;
  }

  FormProperty Property(const QByteArray& name, int line) {
    FormProperty property;
    property.name = name;
    property.line = line;
    Expect('=', "'=' expected");
    property.value = Value();
    return property;
  }

  FormValue Value() {
    SkipBlanks();
    FormValue value;
    value.line = line_;
    const unsigned char c = Peek();
    // Needed before the last branch below, as the end of the text would otherwise be reported as
    // an invalid value.
    if (AtEnd()) Fail("Unexpected end of text");
    if (c == '\'' || c == '#') {
      value.kind = FormValue::String;
      value.text = String();
    } else if (IsDigit(c) || c == '-' || c == '+' || c == '$') {
      value.kind = FormValue::Integer;
      value.integer = Number();
    } else if (IsIdentStart(c)) {
      value.kind = FormValue::Ident;
      value.text = Ident(true);
    } else if (c == '<') {
      ++p_;
      value.kind = FormValue::Collection;
      Enter();
      Items(value.items);
      --depth_;
    } else {
      Fail("Invalid property value");
    }
    return value;
  }

  // Reads up to and including the closing ">", so "<>" leaves the vector empty. Items hold
  // properties only: the word "object" gets no special treatment here and would need "=" after it
  // like any other name.
  void Items(std::vector<FormItem>& items) {
    for (;;) {
      SkipBlanks();
      if (Peek() == '>') {
        ++p_;
        return;
      }
      FormItem item;
      item.line = line_;
      if (!SameKeyword(Ident(), "item")) Fail("'item' expected");
      for (;;) {
        SkipBlanks();
        const int line = line_;
        const QByteArray word = Ident(true);
        if (SameKeyword(word, "end")) break;
        item.properties.push_back(Property(word, line));
      }
      items.push_back(std::move(item));
    }
  }

  qint64 Number() {
    bool negative = false;
    if (Peek() == '-' || Peek() == '+') {
      negative = Peek() == '-';
      ++p_;
    }
    const bool hex = Peek() == '$';
    if (hex) ++p_;
    const int base = hex ? 16 : 10;
    // Magnitudes up to 2^63 fit the unsigned accumulator; the sign is applied at the end.
    constexpr quint64 kLimit = quint64(std::numeric_limits<qint64>::max()) + 1;
    quint64 magnitude = 0;
    int digits = 0;
    for (; !AtEnd(); ++p_, ++digits) {
      const int d = hex ? HexDigit(*p_) : (IsDigit(*p_) ? *p_ - '0' : -1);
      if (d < 0) break;
      // Tests before multiplying, so the accumulator cannot pass 2^63. With 922337203685477580
      // read so far, a further 8 gives exactly 2^63 and is let through, while a 9 fails.
      if (magnitude > (kLimit - quint64(d)) / quint64(base)) Fail("Invalid numeric value");
      magnitude = magnitude * quint64(base) + quint64(d);
    }
    // A number must end at a character that cannot continue it, so "12ab" and "1.5" fail instead
    // of being read as 12 or 1 with a rest.
    if (digits == 0 || (!AtEnd() && (IsIdentChar(*p_) || *p_ == '.')))
      Fail("Invalid numeric value");
    // 2^63 itself exists only as a negative qint64. Hexadecimal values follow the same rule, so
    // "$FFFFFFFFFFFFFFFF" is an error and not -1.
    if (magnitude == kLimit && !negative) Fail("Invalid numeric value");
    // Negating in unsigned arithmetic wraps instead of overflowing, which also gives the lowest
    // qint64 for a magnitude of 2^63.
    return negative ? qint64(0 - magnitude) : qint64(magnitude);
  }

  // Quoted pieces and #codes, directly adjacent or joined by "+".
  QByteArray String() {
    QByteArray bytes;
    for (;;) {
      if (Peek() == '\'') {
        Quoted(bytes);
      } else if (Peek() == '#') {
        bytes.append(char(Code()));
      } else {
        Fail("Invalid string constant");
      }
      if (Peek() == '\'' || Peek() == '#') continue;
      // Looks past blanks and line breaks for a "+". When there is none, position and line go back
      // together, since the caller skips the same blanks again and would count their line breaks
      // twice.
      const unsigned char* mark = p_;
      const int mark_line = line_;
      SkipBlanks();
      if (Peek() != '+') {
        p_ = mark;
        line_ = mark_line;
        return bytes;
      }
      ++p_;
      // The loop now demands another piece, so a "+" with nothing quoted or coded after it fails.
      SkipBlanks();
    }
  }

  void Quoted(QByteArray& bytes) {
    ++p_;
    for (;;) {
      if (AtEnd()) Fail("Invalid string constant");
      const unsigned char c = *p_++;
      if (c == '\'') {
        // A quote followed by a second one stands for one quote in the string: 'it''s' gives it's.
        // Any other quote ends the piece.
        if (Peek() != '\'') return;
        ++p_;
      } else if (c < ' ' && c != '\t') {
        --p_;
        Fail("Invalid string constant");
      }
      bytes.append(char(c));
    }
  }

  int Code() {
    ++p_;
    const bool hex = Peek() == '$';
    if (hex) ++p_;
    int code = 0;
    int digits = 0;
    for (; !AtEnd(); ++p_, ++digits) {
      const int d = hex ? HexDigit(*p_) : (IsDigit(*p_) ? *p_ - '0' : -1);
      if (d < 0) break;
      code = code * (hex ? 16 : 10) + d;
      // Checked after each digit, so code stays small however many digits follow; leading zeros
      // are accepted.
      if (code > 255) Fail("Invalid character code");
    }
    if (digits == 0 || (!AtEnd() && IsIdentChar(*p_))) Fail("Invalid character code");
    return code;
  }

  const unsigned char* p_;
  const unsigned char* end_;
  int line_ = 1;
  int depth_ = 0;
};

// ---- Writing ----------------------------------------------------------------------------------

bool Plain(unsigned char c) { return c >= ' ' && c <= '~'; }

// A string literal in pieces, each at most kPieceLength characters long with its quotes: the
// pieces stand one after another in `text`, and `ends` says where each one ends. Built in one
// buffer, as a help page's text makes hundreds of pieces.
struct Literal {
  QByteArray text;
  std::vector<qsizetype> ends;
};

// Encodes the bytes one at a time, opening and closing quotes as printable bytes and codes
// alternate. A byte that would make the current piece too long starts a new one, so neither a code
// nor a doubled quote is ever split.
Literal Pieces(const QByteArray& bytes) {
  Literal literal;
  QByteArray& text = literal.text;
  qsizetype start = 0;  // where the piece being written begins
  bool quoted = false;
  auto close = [&] {
    if (quoted) text += '\'';
    quoted = false;
  };
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    const bool plain = Plain(c);
    const qsizetype length = text.size() - start;
    const int code_length = c >= 100 ? 4 : c >= 10 ? 3 : 2;  // '#' and the decimal code
    // The piece's length with this byte and the quote that would close it.
    const qsizetype after = plain ? length + (quoted ? 0 : 1) + (c == '\'' ? 2 : 1) + 1
                                  : length + (quoted ? 1 : 0) + code_length;
    // With 62 letters a piece is 64 long, quotes included. At a 63rd letter, length is 63 and
    // after is 65, so the piece is closed and the letter opens the next one.
    if (length > 0 && after > kPieceLength) {
      close();
      literal.ends.push_back(text.size());
      start = text.size();
    }
    if (!plain) {
      // Codes stand outside the quotes, so the bytes of "a" and CR become 'a'#13.
      close();
      // Room for "#" and three digits, enough for 255. There is no terminating zero; the length
      // comes from written.ptr.
      char code[4];
      const auto written = std::to_chars(code + 1, code + sizeof code, c);
      code[0] = '#';
      text.append(code, written.ptr - code);
      continue;
    }
    if (!quoted) text += '\'';
    quoted = true;
    text += ch;
    if (c == '\'') text += '\'';
  }
  close();
  // Only empty input gets here with nothing written, since a new piece is started only for a byte
  // that then goes into it. The two quotes keep the value readable as a string.
  if (text.size() == start) text += "''";
  literal.ends.push_back(text.size());
  return literal;
}

void WriteProperties(QByteArray& out, const std::vector<FormProperty>& properties, int indent);

// The value after its property's " =": on the same line after a blank, or, for a string of
// several pieces, each piece on a line of its own below.
void WriteValue(QByteArray& out, const FormValue& value, int indent) {
  switch (value.kind) {
    case FormValue::Integer:
      out += ' ';
      out += QByteArray::number(value.integer);
      break;
    case FormValue::Ident:
      // Text that starts with its own line break follows the "=" directly, so no blank is left at
      // the end of that line.
      if (!value.text.startsWith('\n')) out += ' ';
      out += value.text;
      break;
    case FormValue::String: {
      const Literal literal = Pieces(value.text);
      if (literal.ends.size() == 1) {
        out += ' ';
        out += literal.text;
        break;
      }
      qsizetype start = 0;
      for (std::size_t i = 0; i < literal.ends.size(); ++i) {
        out += '\n';
        out.append(indent + 2, ' ');
        out.append(literal.text.constData() + start, literal.ends[i] - start);
        if (i + 1 < literal.ends.size()) out += " +";
        start = literal.ends[i];
      }
      break;
    }
    case FormValue::Collection:
      // The ">" comes straight after the last "end", or after the "<" when there are no items,
      // giving "<>".
      out += " <";
      for (const FormItem& item : value.items) {
        out += '\n';
        out.append(indent + 2, ' ');
        out += "item\n";
        WriteProperties(out, item.properties, indent + 4);
        out.append(indent + 2, ' ');
        out += "end";
      }
      out += '>';
      break;
  }
}

void WriteProperties(QByteArray& out, const std::vector<FormProperty>& properties, int indent) {
  for (const FormProperty& property : properties) {
    out.append(indent, ' ');
    out += property.name;
    out += " =";
    WriteValue(out, property.value, indent);
    out += '\n';
  }
}

void WriteObject(QByteArray& out, const FormObject& object, int indent) {
  out.append(indent, ' ');
  out += "object ";
  if (!object.name.isEmpty()) {
    out += object.name;
    out += ": ";
  }
  out += object.class_name;
  out += '\n';
  WriteProperties(out, object.properties, indent + 2);
  // Children come after all the properties. The parser accepts them in any mixture but stores them
  // apart, so how they were interleaved in a source text is not kept.
  for (const FormObject& child : object.children) WriteObject(out, child, indent + 2);
  out.append(indent, ' ');
  out += "end\n";
}

}  // namespace

FormObject ParseTextForm(const char* data, std::size_t size) { return Parser(data, size).Root(); }

QByteArray FormatTextForm(const FormObject& object) {
  QByteArray out;
  WriteObject(out, object, 0);
  return out;
}

}  // namespace Classes
