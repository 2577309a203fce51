#include "objects/TextForm.h"

#include <limits>

#include "objects/Exceptions.h"

namespace Classes {
namespace {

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
  unsigned char Peek() const { return AtEnd() ? 0 : *p_; }

  void SkipBlanks() {
    while (!AtEnd()) {
      const unsigned char c = *p_;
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
      object.name = object.class_name;
      object.class_name = Ident();
    }
    for (;;) {
      SkipBlanks();
      const int line = line_;
      const QByteArray word = Ident(true);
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
      if (magnitude > (kLimit - quint64(d)) / quint64(base)) Fail("Invalid numeric value");
      magnitude = magnitude * quint64(base) + quint64(d);
    }
    if (digits == 0 || (!AtEnd() && (IsIdentChar(*p_) || *p_ == '.')))
      Fail("Invalid numeric value");
    if (magnitude == kLimit && !negative) Fail("Invalid numeric value");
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
      const unsigned char* mark = p_;
      const int mark_line = line_;
      SkipBlanks();
      if (Peek() != '+') {
        p_ = mark;
        line_ = mark_line;
        return bytes;
      }
      ++p_;
      SkipBlanks();
    }
  }

  void Quoted(QByteArray& bytes) {
    ++p_;
    for (;;) {
      if (AtEnd()) Fail("Invalid string constant");
      const unsigned char c = *p_++;
      if (c == '\'') {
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

// The pieces of a string literal, each at most kPieceLength characters long with its quotes.
std::vector<QByteArray> Pieces(const QByteArray& bytes) {
  std::vector<QByteArray> pieces(1);
  bool quoted = false;
  auto close = [&] {
    if (quoted) pieces.back() += '\'';
    quoted = false;
  };
  for (const char ch : bytes) {
    const unsigned char c = static_cast<unsigned char>(ch);
    const QByteArray code = Plain(c) ? QByteArray() : '#' + QByteArray::number(c);
    // The piece's length with this byte and the quote that would close it.
    const qsizetype after = Plain(c)
                                ? pieces.back().size() + (quoted ? 0 : 1) + (c == '\'' ? 2 : 1) + 1
                                : pieces.back().size() + (quoted ? 1 : 0) + code.size();
    if (!pieces.back().isEmpty() && after > kPieceLength) {
      close();
      pieces.emplace_back();
    }
    if (!Plain(c)) {
      close();
      pieces.back() += code;
      continue;
    }
    if (!quoted) pieces.back() += '\'';
    quoted = true;
    pieces.back() += ch;
    if (c == '\'') pieces.back() += '\'';
  }
  close();
  if (pieces.back().isEmpty()) pieces.back() = "''";
  return pieces;
}

void WriteProperties(QByteArray& out, const std::vector<FormProperty>& properties, int indent);

void WriteValue(QByteArray& out, const FormValue& value, int indent) {
  switch (value.kind) {
    case FormValue::Integer:
      out += QByteArray::number(value.integer);
      break;
    case FormValue::Ident:
      out += value.text;
      break;
    case FormValue::String: {
      const std::vector<QByteArray> pieces = Pieces(value.text);
      if (pieces.size() == 1) {
        out += pieces.front();
        break;
      }
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        out += '\n' + QByteArray(indent + 2, ' ') + pieces[i];
        if (i + 1 < pieces.size()) out += " +";
      }
      break;
    }
    case FormValue::Collection:
      out += '<';
      for (std::size_t i = 0; i < value.items.size(); ++i) {
        out += '\n' + QByteArray(indent + 2, ' ') + "item\n";
        WriteProperties(out, value.items[i].properties, indent + 4);
        out += QByteArray(indent + 2, ' ') + "end";
      }
      out += '>';
      break;
  }
}

void WriteProperties(QByteArray& out, const std::vector<FormProperty>& properties, int indent) {
  for (const FormProperty& property : properties) {
    QByteArray value;
    WriteValue(value, property.value, indent);
    out += QByteArray(indent, ' ') + property.name + " =" + (value.startsWith('\n') ? "" : " ");
    out += value + '\n';
  }
}

void WriteObject(QByteArray& out, const FormObject& object, int indent) {
  out += QByteArray(indent, ' ') + "object ";
  if (!object.name.isEmpty()) out += object.name + ": ";
  out += object.class_name + '\n';
  WriteProperties(out, object.properties, indent + 2);
  for (const FormObject& child : object.children) WriteObject(out, child, indent + 2);
  out += QByteArray(indent, ' ') + "end\n";
}

}  // namespace

FormObject ParseTextForm(const char* data, std::size_t size) { return Parser(data, size).Root(); }

QByteArray FormatTextForm(const FormObject& object) {
  QByteArray out;
  WriteObject(out, object, 0);
  return out;
}

}  // namespace Classes
