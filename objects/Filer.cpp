/*
 * Turns the properties of live objects into a tree of stored values and back. Writing goes from
 * WriteComponentRes through WriteProperties to PublishedValue, which puts at most one value into a
 * TWriter; reading goes from ReadComponentRes through ReadObject and ReadProperty to
 * ReadPublished, which takes one from a TReader. Properties that a class defines in
 * DefineProperties pass through the two small filers instead. One ReadContext is shared by the
 * whole read: component references wait there as fixups and are set after the last object has been
 * read.
 */
#include "objects/Filer.h"

#include <QMetaEnum>
#include <QMetaProperty>
#include <QPointer>
#include <algorithm>
#include <limits>

#include "objects/Collection.h"
#include "objects/Component.h"
#include "objects/Exceptions.h"
#include "objects/Persistent.h"
#include "objects/PublishedMethods.h"

namespace Classes {

// A reference to a component, resolved once the whole description has been read.
struct Fixup {
  // Weak, so that an object deleted during the read is passed over when references are set.
  QPointer<QObject> object;
  int property = -1;
  // As stored: a bare name, or an owner's name, a dot and the component's name.
  QByteArray name;
};

struct ReadContext {
  QObject* root = nullptr;
  std::vector<Fixup> fixups;
};

namespace {

[[noreturn]] void FailAt(int line, const QString& what) {
  throw EReadError(QStringLiteral("%1 on line %2").arg(what).arg(line));
}

// The stored property of `object` called `name` (case ignored); -1 when its class has none.
int FindProperty(const QObject* object, const QByteArray& name) {
  const QMetaObject* meta = object->metaObject();
  // Starting after QObject's own properties leaves out objectName, which is stored as the object's
  // name instead. The index returned counts from the root class, as QMetaObject::property expects.
  for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
    if (IsStoredProperty(meta->property(i)) &&
        name.compare(meta->property(i).name(), Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

bool IsObjectType(const QMetaProperty& property) {
  return property.metaType().flags() & QMetaType::PointerToQObject;
}

// Defaults are class infos: TComponent's Default.Tag of "0" keeps a Tag of 0 out of the stored
// data. The lookup begins at the most derived class, so a subclass can give another default.
// Without an entry the result is a null string, which equals no number or key, so such a value is
// written.
QString DefaultOf(const QObject* object, const QMetaProperty& property) {
  const QMetaObject* meta = object->metaObject();
  const int index = meta->indexOfClassInfo(QByteArray("Default.") + property.name());
  return index < 0 ? QString() : QString::fromLatin1(meta->classInfo(index).value());
}

// Where names are looked up from a stored component: the component itself, then its owner (the
// form of a component stored on its own), then the owner's owner (the application, which owns
// every form).
std::vector<QObject*> Scopes(QObject* root) {
  std::vector<QObject*> scopes;
  for (QObject* scope = root; scope && scopes.size() < 3; scope = ComponentOwner(scope))
    scopes.push_back(scope);
  return scopes;
}

// The name a component is referred to by from `root`: its bare name when the root or the root's
// owner owns it, else its owner's name and its own.
QByteArray ReferenceName(QObject* root, QObject* component) {
  QObject* owner = ComponentOwner(component);
  // An empty name tells PublishedValue to leave the property out. Testing for no owner first also
  // keeps an ownerless component from matching a root that has no owner.
  if (!owner || component->objectName().isEmpty()) return QByteArray();
  // With root Form1, its own Button1 is stored as Button1, while Timer1 owned by Data1 becomes
  // Data1.Timer1.
  if (owner == root || owner == ComponentOwner(root)) return component->objectName().toUtf8();
  if (owner->objectName().isEmpty()) return QByteArray();
  return (owner->objectName() + QLatin1Char('.') + component->objectName()).toUtf8();
}

// The nearest scope wins: a name owned by the root hides the same name owned by the root's owner.
QObject* FindInScopes(QObject* root, const QString& name) {
  for (QObject* scope : Scopes(root))
    if (QObject* found = FindComponent(scope, name)) return found;
  return nullptr;
}

// Undoes ReferenceName: for Data1.Timer1 it finds Data1 in the scopes, then Timer1 among what
// Data1 owns. Null when either step fails.
QObject* ResolveReference(QObject* root, const QByteArray& name) {
  const qsizetype dot = name.indexOf('.');
  if (dot < 0) return FindInScopes(root, QString::fromUtf8(name));
  QObject* scope = FindInScopes(root, QString::fromUtf8(name.left(dot)));
  return scope ? FindComponent(scope, QString::fromUtf8(name.mid(dot + 1))) : nullptr;
}

// A handler named in stored data: a published method of the root or of the root's owner, declared
// by the program's own classes (never one of the toolkit's, such as close()).
TMethod FindHandler(QObject* root, const QString& name) {
  // The method is paired with the scope that publishes it, so the call later reaches that object.
  // With no match the TMethod stays empty, which ReadPublished turns into an error.
  for (QObject* scope : Scopes(root)) {
    const TMethodCode code = FindPublishedMethod(scope->metaObject(), name);
    if (IsOwnMethod(code)) return {code, scope};
  }
  return {};
}

std::vector<FormProperty> WriteProperties(TPersistent* object, QObject* root);

// ---- Writing published properties ---------------------------------------------------------

std::optional<FormValue> PublishedValue(TPersistent* object, const QMetaProperty& property,
                                        QObject* root) {
  // A branch that writes nothing leaves the writer's value empty, and WriteProperties then omits
  // the property. Defaults, empty strings and references without a name are left out this way.
  TWriter writer(root);
  const QVariant value = property.read(object);
  const QString fallback = DefaultOf(object, property);
  const int type = property.metaType().id();
  if (IsObjectType(property)) {
    QObject* target = qvariant_cast<QObject*>(value);
    // A collection is part of its object, so its contents are stored, even when it has no items;
    // other objects are stored by name only.
    if (auto* collection = qobject_cast<TCollection*>(target)) {
      writer.WriteCollection(collection);
    } else if (target) {
      const QByteArray name = ReferenceName(root, target);
      if (!name.isEmpty()) writer.WriteIdent(name);
    }
  } else if (property.isEnumType()) {
    // The value may carry the enum's own type, so it is made an int before its key is looked up. A
    // number without a key cannot be stored and raises EWriteError.
    QVariant number = value;
    number.convert(QMetaType::fromType<int>());
    const char* key = property.enumerator().valueToKey(number.toInt());
    if (!key) throw EWriteError(QStringLiteral("Invalid property value"));
    if (fallback != QLatin1String(key)) writer.WriteIdent(key);
  } else if (type == QMetaType::Bool) {
    const QByteArray text = value.toBool() ? "True" : "False";
    if (fallback.compare(QLatin1String(text), Qt::CaseInsensitive) != 0)
      writer.WriteBoolean(value.toBool());
  } else if (type == QMetaType::Int || type == QMetaType::UInt) {
    // Widened to 64 bits so that an unsigned 4000000000 is stored as a positive number, which
    // ReadUInt requires.
    const qint64 number = type == QMetaType::UInt ? qint64(value.toUInt()) : value.toInt();
    if (fallback != QString::number(number)) writer.WriteInteger(number);
  } else if (type == QMetaType::QString) {
    if (!value.toString().isEmpty()) writer.WriteString(value.toString().toUtf8());
  } else if (type == QMetaType::QByteArray) {
    if (!value.toByteArray().isEmpty()) writer.WriteString(value.toByteArray());
  } else if (property.metaType() == QMetaType::fromType<TMethod>()) {
    const TMethod method = value.value<TMethod>();
    const std::vector<QObject*> scopes = Scopes(root);
    // Only handlers of objects in the scopes are written, because FindHandler searches just those
    // when reading. The scopes hold no null, so a match also makes Data usable on the next line.
    if (method.Code && std::find(scopes.begin(), scopes.end(), method.Data) != scopes.end()) {
      const QString name = PublishedMethodName(method.Data->metaObject(), method.Code);
      if (!name.isEmpty()) writer.WriteIdent(name.toUtf8());
    }
  } else {
    throw EWriteError(
        QStringLiteral("Invalid property type: %1").arg(QLatin1String(property.typeName())));
  }
  return std::move(writer.Value());
}

// The writing side of DefineProperties: the read procedure is ignored and an entry without data,
// such as a Left of 0, is skipped. The line is 0 because the value comes from no text.
class WritingFiler final : public TFiler {
 public:
  WritingFiler(QObject* root, std::vector<FormProperty>& out) : root_(root), out_(out) {}
  void DefineProperty(const char* name, ReadProc, WriteProc write, bool has_data) override {
    if (!has_data || !write) return;
    TWriter writer(root_);
    write(writer);
    if (writer.Value()) out_.push_back({name, std::move(*writer.Value()), 0});
  }

 private:
  QObject* root_;
  std::vector<FormProperty>& out_;
};

std::vector<FormProperty> WriteProperties(TPersistent* object, QObject* root) {
  std::vector<FormProperty> out;
  const QMetaObject* meta = object->metaObject();
  for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
    const QMetaProperty property = meta->property(i);
    if (!IsStoredProperty(property) || !property.isReadable() ||
        !object->IsPropertyStored(property.name()))
      continue;
    if (std::optional<FormValue> value = PublishedValue(object, property, root))
      out.push_back({property.name(), std::move(*value), 0});
  }
  // Defined properties follow the published ones, which run from the base class to the most
  // derived.
  WritingFiler filer(root, out);
  object->DefineProperties(filer);
  return out;
}

// ---- Reading properties -------------------------------------------------------------------

void ReadProperties(QObject* object, const std::vector<FormProperty>& properties,
                    ReadContext& context);

// Turns a missing setter or a refused write into an EReadError that names the stored line.
void Store(QObject* object, const QMetaProperty& property, const QVariant& value, int line) {
  if (!property.isWritable())
    FailAt(line, QStringLiteral("Property %1 is read-only").arg(QLatin1String(property.name())));
  if (!property.write(object, value)) FailAt(line, QStringLiteral("Invalid property value"));
}

void ReadPublished(QObject* object, const QMetaProperty& property, TReader& reader,
                   ReadContext& context) {
  const int line = reader.Line();
  const int type = property.metaType().id();
  if (IsObjectType(property)) {
    if (auto* collection =
            qobject_cast<TCollection*>(qvariant_cast<QObject*>(property.read(object)))) {
      // Filled in place, so a collection property needs no setter.
      reader.ReadCollection(collection);
    } else if (reader.NextValue() == TValueType::vaNil) {
      reader.SkipValue();
      Store(object, property, QVariant::fromValue<QObject*>(nullptr), line);
    } else {
      const QByteArray name = reader.ReadIdent();
      // Checked now, while the line number is at hand; setting the reference later reports
      // nothing.
      if (!property.isWritable())
        FailAt(line,
               QStringLiteral("Property %1 is read-only").arg(QLatin1String(property.name())));
      // The target may come later in the description, so only its name is noted here.
      context.fixups.push_back({object, property.propertyIndex(), name});
    }
  } else if (property.isEnumType()) {
    const QByteArray key = reader.ReadIdent();
    const QMetaEnum enumeration = property.enumerator();
    for (int i = 0; i < enumeration.keyCount(); ++i)
      if (key.compare(enumeration.key(i), Qt::CaseInsensitive) == 0) {
        // The key's number starts as a plain int and is converted to the property's enum type
        // before it is written.
        QVariant value(enumeration.value(i));
        if (!value.convert(property.metaType()))
          FailAt(line, QStringLiteral("Invalid property value"));
        Store(object, property, value, line);
        return;
      }
    FailAt(line, QStringLiteral("Invalid property value"));
  } else if (type == QMetaType::Bool) {
    Store(object, property, reader.ReadBoolean(), line);
  } else if (type == QMetaType::Int) {
    Store(object, property, reader.ReadInteger(), line);
  } else if (type == QMetaType::UInt) {
    Store(object, property, reader.ReadUInt(), line);
  } else if (type == QMetaType::QString) {
    Store(object, property, QString::fromUtf8(reader.ReadString()), line);
  } else if (type == QMetaType::QByteArray) {
    Store(object, property, reader.ReadString(), line);
  } else if (property.metaType() == QMetaType::fromType<TMethod>()) {
    TMethod method;
    if (reader.NextValue() == TValueType::vaNil) {
      reader.SkipValue();
    } else {
      // Handlers are looked up at once, since methods belong to classes and need no object still
      // to be read. An unknown handler is an error, whereas a reference that cannot be resolved is
      // passed over.
      method = FindHandler(reader.Root(), QString::fromUtf8(reader.ReadIdent()));
      if (!method) FailAt(line, QStringLiteral("Invalid property value"));
    }
    Store(object, property, QVariant::fromValue(method), line);
  } else {
    FailAt(line,
           QStringLiteral("Invalid property type: %1").arg(QLatin1String(property.typeName())));
  }
}

// The reading side of DefineProperties: the class offers its names and the first that matches,
// ignoring case, gets the reader. The name is held by reference and must outlive the filer.
class ReadingFiler final : public TFiler {
 public:
  ReadingFiler(const QByteArray& name, TReader& reader) : name_(name), reader_(reader) {}
  void DefineProperty(const char* name, ReadProc read, WriteProc, bool) override {
    if (found_ || name_.compare(name, Qt::CaseInsensitive) != 0) return;
    found_ = true;
    if (read) read(reader_);
  }
  bool Found() const { return found_; }

 private:
  const QByteArray& name_;
  TReader& reader_;
  bool found_ = false;
};

void ReadProperty(QObject* object, const FormProperty& stored, ReadContext& context) {
  // A dotted name reaches a property of a sub-object.
  const QList<QByteArray> path = stored.name.split('.');
  // Walks every part but the last. For Font.Size it reads the object held by Font, and Size is
  // then looked up on that object. A part that is unknown, null or no object is an error.
  for (qsizetype i = 0; i + 1 < path.size(); ++i) {
    const int index = FindProperty(object, path[i]);
    QObject* inner =
        index < 0 ? nullptr
                  : qvariant_cast<QObject*>(object->metaObject()->property(index).read(object));
    if (!inner || !IsObjectType(object->metaObject()->property(index)))
      FailAt(stored.line,
             QStringLiteral("Property %1 does not exist").arg(QString::fromUtf8(stored.name)));
    object = inner;
  }
  TReader reader(stored.value, context);
  // A published property comes before one of the same name from DefineProperties.
  const int index = FindProperty(object, path.last());
  if (index >= 0) {
    ReadPublished(object, object->metaObject()->property(index), reader, context);
    return;
  }
  auto* persistent = qobject_cast<TPersistent*>(object);
  ReadingFiler filer(path.last(), reader);
  if (persistent) persistent->DefineProperties(filer);
  if (!filer.Found())
    FailAt(stored.line,
           QStringLiteral("Property %1 does not exist").arg(QString::fromUtf8(stored.name)));
  // A class that looked at the value and left it stays in step with the rest.
  if (!reader.Consumed()) reader.SkipValue();
}

void ReadProperties(QObject* object, const std::vector<FormProperty>& properties,
                    ReadContext& context) {
  for (const FormProperty& property : properties) ReadProperty(object, property, context);
}

// Accepts the streaming name or the name of any class the instance derives from, so data stored
// for a base class can be read into a derived one. Namespaces are cut off: Classes::TItem is
// compared as TItem.
bool ClassMatches(const QObject* instance, const QByteArray& name) {
  if (name.compare(StreamClassName(instance).toUtf8(), Qt::CaseInsensitive) == 0) return true;
  for (const QMetaObject* meta = instance->metaObject(); meta; meta = meta->superClass()) {
    QByteArray own(meta->className());
    const qsizetype colon = own.lastIndexOf("::");
    if (colon >= 0) own = own.mid(colon + 2);
    if (name.compare(own, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

// Reads `stored` into `instance`, collecting every object read.
void ReadObject(const FormObject& stored, QObject* instance, ReadContext& context,
                std::vector<QPointer<QObject>>& read) {
  if (!ClassMatches(instance, stored.class_name))
    FailAt(stored.line, QStringLiteral("Cannot read a %1 into a %2")
                            .arg(QString::fromUtf8(stored.class_name), ClassName(instance)));
  // Listed before the flag is set and before anything can fail, so that ReadComponentRes clears
  // the flag even after an error.
  read.push_back(instance);
  SetLoading(instance, true);
  ReadProperties(instance, stored.properties, context);
  for (const FormObject& child : stored.children) {
    // Children are not created here: each must exist already and be owned by the root, however
    // deep it is nested in the description.
    QObject* component = FindComponent(context.root, QString::fromUtf8(child.name));
    if (!component)
      FailAt(child.line,
             QStringLiteral("Component %1 not found").arg(QString::fromUtf8(child.name)));
    ReadObject(child, component, context, read);
  }
}

}  // namespace

}  // namespace Classes

using Classes::FormItem;
using Classes::FormValue;

// ---- TReader ----------------------------------------------------------------------------------

TValueType TReader::NextValue() const {
  // A value can be taken once; a second read sees vaNull and fails in Take.
  if (consumed_) return TValueType::vaNull;
  switch (value_.kind) {
    case FormValue::Integer:
      return TValueType::vaInteger;
    case FormValue::String:
      return TValueType::vaString;
    case FormValue::Collection:
      return TValueType::vaCollection;
    case FormValue::Ident:
      break;
  }
  // True, False and nil are stored as identifiers and told apart here, so ReadIdent refuses them.
  if (value_.text.compare("True", Qt::CaseInsensitive) == 0) return TValueType::vaTrue;
  if (value_.text.compare("False", Qt::CaseInsensitive) == 0) return TValueType::vaFalse;
  if (value_.text.compare("nil", Qt::CaseInsensitive) == 0) return TValueType::vaNil;
  return TValueType::vaIdent;
}

void TReader::Fail(const QString& what) const { Classes::FailAt(value_.line, what); }

void TReader::Take(TValueType type) {
  if (NextValue() != type) Fail(QStringLiteral("Invalid property value"));
  consumed_ = true;
}

int TReader::ReadInteger() {
  Take(TValueType::vaInteger);
  // Stored integers have 64 bits; a value such as 3000000000 raises an error instead of wrapping
  // round.
  if (value_.integer < std::numeric_limits<qint32>::min() ||
      value_.integer > std::numeric_limits<qint32>::max())
    Fail(QStringLiteral("Invalid property value"));
  return int(value_.integer);
}

quint32 TReader::ReadUInt() {
  Take(TValueType::vaInteger);
  if (value_.integer < 0 || value_.integer > std::numeric_limits<quint32>::max())
    Fail(QStringLiteral("Invalid property value"));
  return quint32(value_.integer);
}

QByteArray TReader::ReadString() {
  Take(TValueType::vaString);
  return value_.text;
}

QByteArray TReader::ReadIdent() {
  Take(TValueType::vaIdent);
  return value_.text;
}

bool TReader::ReadBoolean() {
  // Anything but True is taken as False, so Take raises the error for a value that is neither.
  const bool value = NextValue() == TValueType::vaTrue;
  Take(value ? TValueType::vaTrue : TValueType::vaFalse);
  return value;
}

void TReader::ReadCollection(TCollection* collection) {
  Take(TValueType::vaCollection);
  collection->BeginUpdate();
  // Ends the update in a destructor, so an item that fails to read does not leave the collection's
  // notices switched off.
  struct EndUpdate {
    TCollection* collection;
    ~EndUpdate() { collection->EndUpdate(); }
  } end_update{collection};
  // Stored items replace those already there. Their references join the same context and are set
  // with all the others.
  collection->Clear();
  for (const FormItem& item : value_.items)
    Classes::ReadProperties(collection->Add(), item.properties, context_);
}

void TReader::SkipValue() { consumed_ = true; }

QObject* TReader::Root() const { return context_.root; }

// ---- TWriter ----------------------------------------------------------------------------------

void TWriter::Put(FormValue value) {
  // A second write is refused, since one property has room for one value.
  if (value_) throw EWriteError(QStringLiteral("A property holds one value"));
  value_ = std::move(value);
}

void TWriter::WriteInteger(qint64 value) {
  FormValue v;
  v.kind = FormValue::Integer;
  v.integer = value;
  Put(std::move(v));
}

void TWriter::WriteString(const QByteArray& bytes) {
  FormValue v;
  v.kind = FormValue::String;
  v.text = bytes;
  Put(std::move(v));
}

void TWriter::WriteIdent(const QByteArray& ident) {
  FormValue v;
  v.kind = FormValue::Ident;
  v.text = ident;
  Put(std::move(v));
}

void TWriter::WriteBoolean(bool value) { WriteIdent(value ? "True" : "False"); }

// Items are written with the same root, so the references in them are named from the component
// being stored. WriteProperties may come back here for a collection inside an item.
void TWriter::WriteCollection(TCollection* collection) {
  FormValue v;
  v.kind = FormValue::Collection;
  for (int i = 0; i < collection->Count(); ++i)
    v.items.push_back({Classes::WriteProperties(collection->Items(i), root_), 0});
  Put(std::move(v));
}

namespace Classes {

// The class that declares the property decides, not the object's own class, so properties
// inherited from other classes stay out of the stored data.
bool IsStoredProperty(const QMetaProperty& property) {
  return property.isStored() && IsOwnClass(property.enclosingMetaObject());
}

// ---- Components -------------------------------------------------------------------------------

QString StreamClassName(const QObject* object) {
  const QMetaObject* meta = object->metaObject();
  const int index = meta->indexOfClassInfo("StreamClass");
  return index < 0 ? ClassName(object) : QString::fromLatin1(meta->classInfo(index).value());
}

TComponentResource WriteComponentRes(const QString& name, TPersistent* instance) {
  TComponentResource resource;
  resource.name = name;
  resource.object.name = instance->objectName().toUtf8();
  resource.object.class_name = StreamClassName(instance).toUtf8();
  // The instance serves as its own root, and only its properties are stored; the list of children
  // stays empty.
  resource.object.properties = WriteProperties(instance, instance);
  return resource;
}

void ReadComponentRes(const TComponentResource& resource, QObject* instance) {
  ReadContext context;
  context.root = instance;
  std::vector<QPointer<QObject>> read;
  // Clears the loading flags when its block ends, whether normally or by an exception. Objects
  // deleted meanwhile are passed over.
  struct ClearLoading {
    std::vector<QPointer<QObject>>& read;
    ~ClearLoading() {
      for (const QPointer<QObject>& object : read)
        if (object) SetLoading(object, false);
    }
  };
  {
    ClearLoading clear{read};
    ReadObject(resource.object, instance, context, read);
    for (const Fixup& fixup : context.fixups) {
      if (!fixup.object) continue;
      QObject* target = ResolveReference(instance, fixup.name);
      const QMetaProperty property = fixup.object->metaObject()->property(fixup.property);
      const QMetaObject* wanted = property.metaType().metaObject();
      // A target that is missing or of the wrong class leaves the property as it was, without an
      // error. The class is checked only when the property's type has a meta-object.
      if (target && (!wanted || target->metaObject()->inherits(wanted)))
        property.write(fixup.object, QVariant::fromValue(target));
    }
  }
  // Runs once every reference has been tried and every loading flag is off, so Loaded may use
  // other components. The root comes first, then the others in the order read. After an error this
  // point is not reached.
  for (const QPointer<QObject>& object : read)
    if (auto* component = qobject_cast<TComponent*>(object.data())) component->Loaded();
}

QByteArray ObjectResourceToText(const TComponentResource& resource) {
  return FormatTextForm(resource.object);
}

// The text holds the object alone, so the resource name is lost on the way through text and comes
// back empty.
TComponentResource ObjectTextToResource(const QByteArray& text) {
  return {QString(), ParseTextForm(text)};
}

}  // namespace Classes
