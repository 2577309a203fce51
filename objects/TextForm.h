#pragma once

#include <QByteArray>
#include <cstddef>
#include <vector>

// The text form of a stored component, in the style of the class library's:
//
//   object Docs1: TDocs
//     Selected = 0
//     List = <
//       item
//         Title = 'Page'#13#10'two'
//       end>
//   end
//
// Values are integers (decimal, or hexadecimal after "$"), quoted strings, identifiers (True,
// False, nil, enumeration names, dotted component names) and collections of items. A string is
// a byte string: printable ASCII stands between quotes (a quote doubled), every other byte as
// #<decimal code>, so any bytes, code page 1251 and line breaks included, pass unchanged. Pieces
// follow each other directly or joined by "+". Keywords are case-insensitive.
namespace Classes {

struct FormItem;

struct FormValue {
  enum Kind { Integer, String, Ident, Collection };
  Kind kind = Integer;
  qint64 integer = 0;
  QByteArray text;  // the bytes of a string, or the identifier
  std::vector<FormItem> items;
  int line = 0;
};

struct FormProperty {
  QByteArray name;  // may be dotted: a property of a sub-object
  FormValue value;
  int line = 0;
};

struct FormItem {
  std::vector<FormProperty> properties;
  int line = 0;
};

struct FormObject {
  QByteArray name;  // empty for an unnamed object
  QByteArray class_name;
  std::vector<FormProperty> properties;
  std::vector<FormObject> children;
  int line = 0;
};

// Objects and collections nest at most this deep.
inline constexpr int kMaxFormDepth = 32;

// Parses exactly one object from any bytes. Raises EParserError "<what> on line <n>" for text
// that is not one well-formed object; never reads outside `data`.
FormObject ParseTextForm(const char* data, std::size_t size);
inline FormObject ParseTextForm(const QByteArray& text) {
  return ParseTextForm(text.constData(), std::size_t(text.size()));
}

// The text of `object`: two blanks of indent per level, long strings broken into pieces of at
// most 64 characters joined by "+", lines ended by LF. Parsing it gives `object` back.
QByteArray FormatTextForm(const FormObject& object);

}  // namespace Classes
