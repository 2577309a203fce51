/*
 * Checks the text form of stored objects in both directions. Broken texts must raise a parser
 * error that names the fault and its line, a text with each kind of value must give the expected
 * tree, and a string of all byte values must survive being written and parsed again. The parser
 * and the writer meet in the last test, where a second writing has to give the same text as the
 * first.
 */
#include "objects/TextForm.h"

#include <gtest/gtest.h>
#include <QList>
#include <limits>
#include <string>

#include "objects/Exceptions.h"

namespace {

using Classes::FormatTextForm;
using Classes::FormObject;
using Classes::FormValue;
using Classes::ParseTextForm;

// Returns the parser's message, or "(parsed)" when the text is accepted, so a text that wrongly
// parses shows up as a plain mismatch. Exceptions of other classes pass through and fail the test.
std::string ParseError(const QByteArray& text) {
  try {
    ParseTextForm(text);
  } catch (const EParserError& e) {
    return e.Message().toStdString();
  }
  return "(parsed)";
}

TEST(TextFormParser, NamesWhatIsWrongAndWhere) {
  const QByteArray deep_objects = QByteArray("object A\n").repeated(Classes::kMaxFormDepth + 1);
  const QByteArray deep_lists =
      "object A\n  L = " + QByteArray("<item L = ").repeated(Classes::kMaxFormDepth) + "\n";
  struct Case {
    QByteArray text;
    const char* error;
  } cases[] = {
      {"", "Unexpected end of text on line 1"},
      {"  \r\n\n\r", "Unexpected end of text on line 4"},
      {"thing", "'object' expected on line 1"},
      {QByteArray("\0", 1), "Identifier expected on line 1"},
      {"object", "Unexpected end of text on line 1"},
      {"object X:\n", "Unexpected end of text on line 2"},
      {"object T\x01 end", "Identifier expected on line 1"},
      {"object T\n  A 1\nend", "'=' expected on line 2"},
      {"object T\n  A = ?\nend", "Invalid property value on line 2"},
      {"object T\n  S = 'abc\nend", "Invalid string constant on line 2"},
      {"object T\n  S = 'a' +\nend", "Invalid string constant on line 3"},
      {"object T\n  S = #\nend", "Invalid character code on line 2"},
      {"object T\n  S = #256\nend", "Invalid character code on line 2"},
      {"object T\n  S = #$1G\nend", "Invalid character code on line 2"},
      {"object T\n  N = 9223372036854775808\nend", "Invalid numeric value on line 2"},
      {"object T\n  N = 12ab\nend", "Invalid numeric value on line 2"},
      {"object T\n  N = 1.5\nend", "Invalid numeric value on line 2"},
      {"object T\n  N = -\nend", "Invalid numeric value on line 2"},
      {"object T\n  L = <\n    thing\n  >\nend", "'item' expected on line 3"},
      {"object T\n  L = <\n    item\n", "Unexpected end of text on line 4"},
      {"object T\nend\nmore", "Text after the end of the object on line 3"},
      {deep_objects, "Nesting too deep on line 33"},
      {deep_lists, "Nesting too deep on line 2"},
  };
  // The nested texts are long, so a failure prints just the first 60 bytes.
  for (const Case& c : cases) EXPECT_EQ(ParseError(c.text), c.error) << c.text.left(60).data();
}

TEST(TextFormParser, ReadsEachKindOfValue) {
  const FormObject object = ParseTextForm(
      "OBJECT Docs1: TDocs\n"
      "  Low = -9223372036854775808\n"
      "  High = $7FFFFFFFFFFFFFFF\n"
      "  Hex = -$10\n"
      "  Plus = +5\n"
      "  Text = 'it''s'#13#10'x' +\n"
      "    #$41'' + ''\n"
      "  Empty = ''\n"
      "  Ref = Form2.Button1\n"
      "  List = <\n"
      "    ITEM\n"
      "      Inner = <>\n"
      "    End\n"
      "    item\n"
      "    end>\n"
      "  object Child: TThing\n"
      "  end\n"
      "End");
  EXPECT_EQ(object.name, QByteArray("Docs1"));
  EXPECT_EQ(object.class_name, QByteArray("TDocs"));
  ASSERT_EQ(object.properties.size(), 8u);
  // The lowest qint64 has no positive counterpart, so the sign must be taken into account before
  // the range is checked. The hex value $10 with a minus gives -16.
  const qint64 numbers[] = {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(),
                            -16, 5};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(object.properties[i].value.integer, numbers[i]) << i;
  // The pieces join up: 'it''s' gives it's, #13#10 the line end, then x, and after the "+" #$41
  // gives A. The empty '' pieces add nothing.
  EXPECT_EQ(object.properties[4].value.text, QByteArray("it's\r\nxA"));
  // An empty string is still a value of the String kind, not a missing property.
  EXPECT_EQ(object.properties[5].value.kind, FormValue::String);
  EXPECT_EQ(object.properties[5].value.text, QByteArray());
  EXPECT_EQ(object.properties[6].value.text, QByteArray("Form2.Button1"));
  ASSERT_EQ(object.properties[7].value.items.size(), 2u);
  // An empty list "<>" keeps its kind too, although it has no items.
  EXPECT_EQ(object.properties[7].value.items[0].properties[0].value.kind, FormValue::Collection);
  EXPECT_EQ(object.properties[7].line, 10);
  ASSERT_EQ(object.children.size(), 1u);
  EXPECT_EQ(object.children[0].name, QByteArray("Child"));
}

TEST(TextFormWriter, CarriesEveryByteInShortPiecesAndReadsBackTheSame) {
  // Three rounds of all 256 byte values make 768 bytes, with quotes, control codes and bytes above
  // 127 among them, before the plain tail.
  QByteArray bytes;
  for (int round = 0; round < 3; ++round)
    for (int b = 0; b < 256; ++b) bytes += char(b);
  bytes += "''quotes'' and a long plain tail that needs more than one piece of text";
  FormObject object;
  object.class_name = "T";
  FormValue value;
  value.kind = FormValue::String;
  value.text = bytes;
  object.properties.push_back({"Text", value, 0});
  // The first property holds its own copy of the value, so the same variable can be emptied and
  // used again.
  value.text.clear();
  object.properties.push_back({"Empty", value, 0});

  const QByteArray text = FormatTextForm(object);
  for (const QByteArray& line : text.split('\n')) {
    // No line may be longer than 70 characters, so a long string has to be split over several
    // lines.
    EXPECT_LE(line.size(), 4 + 64 + 2) << line.data();
    // The output is printable ASCII throughout; other bytes must appear as character codes.
    for (char c : line) EXPECT_TRUE(c >= ' ' && c <= '~') << int(c);
  }
  const FormObject back = ParseTextForm(text);
  EXPECT_EQ(back.properties[0].value.text, bytes);
  EXPECT_EQ(back.properties[1].value.kind, FormValue::String);
  EXPECT_TRUE(back.properties[1].value.text.isEmpty());
  EXPECT_EQ(FormatTextForm(back), text);
}

}  // namespace
