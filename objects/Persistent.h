#pragma once

#include <QObject>
#include <QString>

class TFiler;

// The class library's persistent object: an owner query, the copy protocol and a name path.
// Every object of the model is a QObject, so class names and class tests come from Qt's
// meta-object system; owners are QObjects too, since a form (a widget) can own persistent objects.
class TPersistent : public QObject {
  Q_OBJECT

 public:
  TPersistent() = default;
  ~TPersistent() override = default;

  // The object's owner in the model (not its QObject parent); none by default.
  virtual QObject* GetOwner() const { return nullptr; }

  // Copies `source` into this object. The default asks the source to copy itself here
  // (`source->AssignTo(this)`) and fails as AssignTo does when it cannot.
  virtual void Assign(TPersistent* source);

  // The owner's name path, ".", and the class name; the class name alone without a named owner.
  virtual QString GetNamePath() const;

  // The stored properties that are not published ones (read and written by name).
  virtual void DefineProperties(TFiler& filer);

  // Whether a published property is written; the stored-property flags of a class decide here.
  virtual bool IsPropertyStored(const char* name) const;

  // Copies this object into `dest`; the default refuses with dest's AssignError.
  virtual void AssignTo(TPersistent* dest);

  // Raises EConvertError "Cannot assign a <source class, or nil> to a <this class>".
  [[noreturn]] void AssignError(const QObject* source) const;
};

namespace Classes {

// The class name without C++ namespaces ("TDocList"); "nil" for no object.
QString ClassName(const QObject* object);

// Whether `object` is of `cls` or a descendant; false for no object.
bool InheritsFrom(const QObject* object, const QMetaObject& cls);

// Whether `cls` is one of the program's own classes rather than one of the toolkit's (QObject,
// QWidget, QDialog, … are named Q and a capital letter). Stored data reaches only what the
// program's own classes declare: their handlers and their stored properties.
bool IsOwnClass(const QMetaObject* cls);

// The class library's checked cast: no object gives none, an object of another class raises
// EInvalidCast "Invalid class typecast".
[[noreturn]] void RaiseInvalidCast();
template <class T>
T* ClassCast(QObject* object) {
  if (!object) return nullptr;
  if (T* result = qobject_cast<T*>(object)) return result;
  RaiseInvalidCast();
}

// The name path of any owner: a persistent object's GetNamePath, else the object's name.
QString NamePathOf(const QObject* object);

}  // namespace Classes
