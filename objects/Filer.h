#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "objects/TextForm.h"

class QMetaProperty;
class QObject;
class TCollection;
class TPersistent;

// Component streaming: a component's stored description is an object of the text form
// (TextForm.h) holding its published properties, then the properties it defines itself.
//
// A class's stored properties are the Q_PROPERTYs that the program's own classes in its chain
// declare, in declaration order, ancestors first, leaving out those declared STORED false: the
// one list a class keeps of what its stored description may hold. The toolkit's properties
// (QWidget's styleSheet, toolTip, enabled, QTextEdit's html, …) are none of them, so a stored
// description can neither set them nor make Qt load what they name; reading one fails as reading
// a property the class does not have. A stored property is written unless its class's
// IsPropertyStored says no, or it holds its default: an empty string, no object, no method, or the
// text given by Q_CLASSINFO("Default.<name>", ...) ("-1", "True", an enumeration name). Integers,
// Booleans, strings (QString as UTF-8, QByteArray as bytes), enumerations (by name), collections
// (items with their own properties), component references (by name) and methods (TMethod, by the
// name of a published method) are written. Names of components and methods are looked up from
// the stored component, then from its owner and the owner's owner, so a component stored on its
// own names its form's controls and handlers as a whole form would.

enum class TValueType {
  vaNull,
  vaInteger,
  vaString,
  vaIdent,
  vaFalse,
  vaTrue,
  vaNil,
  vaCollection
};

class TReader;
class TWriter;

// Where a class declares the stored properties it reads and writes itself (the class library's
// defined properties), from its DefineProperties.
class TFiler {
 public:
  using ReadProc = std::function<void(TReader&)>;
  using WriteProc = std::function<void(TWriter&)>;
  // `write` runs only when `has_data`; `read` runs when a property of that name (case ignored)
  // is read and must take its value.
  virtual void DefineProperty(const char* name, ReadProc read, WriteProc write, bool has_data) = 0;

 protected:
  ~TFiler() = default;
};

namespace Classes {
struct ReadContext;
}

// Reads the one value of a property. Each Read… checks the value's type and raises EReadError
// "Invalid property value on line <n>" when it does not fit or was read already.
class TReader {
 public:
  TReader(const Classes::FormValue& value, Classes::ReadContext& context)
      : value_(value), context_(context) {}

  // The type of the value still to be read; vaNull once it was read.
  TValueType NextValue() const;
  int ReadInteger();   // 32-bit signed
  quint32 ReadUInt();  // 32-bit unsigned
  QByteArray ReadString();
  QByteArray ReadIdent();
  bool ReadBoolean();
  // Clears `collection` and reads one new item per stored item, inside an update bracket.
  void ReadCollection(TCollection* collection);
  void SkipValue();

  bool Consumed() const { return consumed_; }
  QObject* Root() const;
  int Line() const { return value_.line; }
  [[noreturn]] void Fail(const QString& what) const;

 private:
  void Take(TValueType type);

  const Classes::FormValue& value_;
  Classes::ReadContext& context_;
  bool consumed_ = false;
};

// Writes the one value of a property.
class TWriter {
 public:
  explicit TWriter(QObject* root) : root_(root) {}

  void WriteInteger(qint64 value);
  void WriteString(const QByteArray& bytes);
  void WriteIdent(const QByteArray& ident);
  void WriteBoolean(bool value);
  void WriteCollection(TCollection* collection);

  QObject* Root() const { return root_; }
  // The value written, if any.
  std::optional<Classes::FormValue>& Value() { return value_; }

 private:
  void Put(Classes::FormValue value);

  QObject* root_;
  std::optional<Classes::FormValue> value_;
};

namespace Classes {

// A component written into memory under a resource name, as the class library writes a
// component as a resource; the text form leaves the name out.
struct TComponentResource {
  QString name;
  FormObject object;
};

// The stored description of `instance` (its name, class and properties; no inner objects).
TComponentResource WriteComponentRes(const QString& name, TPersistent* instance);
// Reads a stored description into the existing `instance`: its class must be the stored one or
// a descendant, inner objects are components `instance` owns. The instance and those components
// carry the loading flag while they are read; then references to components are resolved and
// Loaded runs for each. Raises EReadError "<what> on line <n>" for a description that does not
// fit; what was read before stays.
void ReadComponentRes(const TComponentResource& resource, QObject* instance);

QByteArray ObjectResourceToText(const TComponentResource& resource);
// Raises EParserError for text that is not one well-formed object.
TComponentResource ObjectTextToResource(const QByteArray& text);

// The class name an object is stored under: Q_CLASSINFO("StreamClass", ...) or its class name.
QString StreamClassName(const QObject* object);

// Whether a stored description may hold `property`: declared by one of the program's own classes
// and not STORED false.
bool IsStoredProperty(const QMetaProperty& property);

}  // namespace Classes
