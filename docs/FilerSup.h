#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <variant>

#include "objects/Collection.h"
#include "objects/Exceptions.h"
#include "objects/Persistent.h"
#include "objects/PublishedMethods.h"

// Owned objects that find the form they live on through their chain of owners, and reference
// containers that name a component or a published method of that form as text.

class EOwnedObject : public Exception {
  using Exception::Exception;
};

using HRESULT = qint32;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_NOINTERFACE = HRESULT(0x80004002u);

// The basic interface. Nothing here counts references: the owner frees, an interface pointer is
// only a view.
class IInterface {
 public:
  // S_OK and the interface when the object's class implements `iid`, else E_NOINTERFACE.
  virtual HRESULT QueryInterface(const QUuid& iid, void** object) = 0;
  virtual qint32 _AddRef() = 0;
  virtual qint32 _Release() = 0;

 protected:
  ~IInterface() = default;
};
#define IInterface_iid "{00000000-0000-0000-c000-000000000046}"
Q_DECLARE_INTERFACE(IInterface, IInterface_iid)

// An object that knows its owner and the form it lives on.
class IOwnerObject : public IInterface {
 public:
  // The object that implements the interface.
  virtual QObject* GetSelf() const = 0;
  // The form the object lives on, or none (most classes raise instead, see FindOwnerForm).
  virtual QObject* GetOwnerForm() const = 0;
  virtual QObject* GetOwner() const = 0;
  // The owner's interface; none when there is no owner or it does not implement the interface.
  virtual IOwnerObject* GetOwnerObject() const = 0;

  HRESULT QueryInterface(const QUuid& iid, void** object) override;
  qint32 _AddRef() override { return -1; }
  qint32 _Release() override { return -1; }

 protected:
  ~IOwnerObject() = default;
};
#define IOwnerObject_iid "{c3dcf240-9d18-11d4-ad6b-0000b4b70ee6}"
Q_DECLARE_INTERFACE(IOwnerObject, IOwnerObject_iid)

// The object's IOwnerObject when its class declares the interface; none otherwise.
IOwnerObject* OwnerObjectOf(QObject* object);

// The form on which `object` lives, climbing one owner at a time. Never none: raises EOwnedObject
// "Class <c>: Object does not have an owner." or "Class <c>: Owner did not return any form.".
QObject* FindOwnerForm(const IOwnerObject* object);

// A persistent object with a fixed owner (not owned by it in Qt's sense: the owner frees it).
class TOwnedObject : public TPersistent, public IOwnerObject {
  Q_OBJECT
  Q_INTERFACES(IInterface IOwnerObject)

 public:
  explicit TOwnedObject(QObject* owner) : owner_(owner) {}

  QObject* GetOwner() const override { return owner_; }
  // FindOwnerForm(this); descendants may answer otherwise.
  QObject* GetOwnerForm() const override;
  QObject* GetSelf() const override { return const_cast<TOwnedObject*>(this); }
  IOwnerObject* GetOwnerObject() const override { return OwnerObjectOf(owner_); }

 private:
  const QPointer<QObject> owner_;
};

// A collection with a fixed owner.
class TOwnedObjectCollection : public TCollection, public IOwnerObject {
  Q_OBJECT
  Q_INTERFACES(IInterface IOwnerObject)

 public:
  TOwnedObjectCollection(QObject* owner, ItemFactory make_item)
      : TCollection(make_item), owner_(owner) {}

  QObject* GetOwner() const override { return owner_; }
  QObject* GetOwnerForm() const override;
  QObject* GetSelf() const override { return const_cast<TOwnedObjectCollection*>(this); }
  IOwnerObject* GetOwnerObject() const override { return OwnerObjectOf(owner_); }

 private:
  const QPointer<QObject> owner_;
};

// An item of an owned collection; its owner is its collection.
class TOwnedObjectCollectionItem : public TCollectionItem, public IOwnerObject {
  Q_OBJECT
  Q_INTERFACES(IInterface IOwnerObject)

 public:
  // Raises EOwnedObject "<class> is not TOwnedObjectCollection" for any other collection, before
  // the item exists.
  explicit TOwnedObjectCollectionItem(TCollection* collection);

  QObject* GetOwner() const override { return TCollectionItem::GetOwner(); }
  // The collection's form; "Class <item class>: Owner did not return any form." when it gives
  // none, "…: Object does not have an owner." while the item is in no collection.
  QObject* GetOwnerForm() const override;
  QObject* GetSelf() const override { return const_cast<TOwnedObjectCollectionItem*>(this); }
  IOwnerObject* GetOwnerObject() const override;
};

// What a reference container found for its text: nothing, a component, or a published method.
using TPropValue = std::variant<std::monostate, QPointer<QObject>, TMethodCode>;

// A reference to a component or a published method of the owning form, kept as text and turned
// into the live target only when the text is set. The text is the container's state; the value
// is what the last SetText or SetValue found and is not refreshed by itself.
class TPropContainer : public TOwnedObject {
  Q_OBJECT

 public:
  explicit TPropContainer(QObject* owner) : TOwnedObject(owner) {}

  const QString& Text() const { return text_; }
  const TPropValue& Value() const { return value_; }
  // In this class the two are independent stores.
  virtual void SetText(const QString& text) { text_ = text; }
  virtual void SetValue(const TPropValue& value) { value_ = value; }

  // Into another container: the destination's SetText with this text (it resolves it by its own
  // rules). Anything else is refused with "Cannot assign a <this> to a <dest>".
  void AssignTo(TPersistent* dest) override;

  // The value as a method of the owning form.
  TMethod GetMethod() const;

  // "Name" among the form's components, "Owner.Name" among those of the form's component (or,
  // failing that, of the form's owner's component) named Owner. None while the form is loading.
  QObject* FindComponentByPath(const QString& path) const;
  // The text that names `component` from the form: its name, "Owner.Name", or empty.
  QString ComponentPath(QObject* component) const;
  // The owning form's published method called `name`, or none; the name of the one at `code`.
  TMethodCode FindMethod(const QString& name) const;
  QString MethodNameOf(TMethodCode code) const;

 protected:
  QString text_;
  TPropValue value_;
};

// A reference to a published method of the form.
class TMethodContainer : public TPropContainer {
  Q_OBJECT

 public:
  explicit TMethodContainer(QObject* owner) : TPropContainer(owner) {}

  // The method type the container is meant for ("TNotifyEvent", "TObjectMethod"); kept only.
  const QByteArray& MethodType() const { return method_type_; }
  void SetMethodType(const QByteArray& type) { method_type_ = type; }

  // Finds the method by name, then keeps the name.
  void SetText(const QString& name) override;
  // The name of the method at the given code address, found again by SetText.
  void SetValue(const TPropValue& value) override;

 private:
  QByteArray method_type_;
};

// A handler of the form called with a sender: one that takes it, or a click-style handler, which
// is called without it (Classes::CallNotify).
class TNotifyContainer : public TMethodContainer {
  Q_OBJECT

 public:
  explicit TNotifyContainer(QObject* owner) : TMethodContainer(owner) {
    SetMethodType("TNotifyEvent");
  }
};

// A method of the form without parameters.
class TExecuteContainer : public TMethodContainer {
  Q_OBJECT

 public:
  explicit TExecuteContainer(QObject* owner) : TMethodContainer(owner) {
    SetMethodType("TObjectMethod");
  }
};

// A reference to a component of a given class (or a descendant) near the form.
class TComponentContainer : public TPropContainer {
  Q_OBJECT

 public:
  explicit TComponentContainer(QObject* owner) : TPropContainer(owner) {}

  const QMetaObject* ComponentClass() const { return component_class_; }
  void SetComponentClass(const QMetaObject* cls) { component_class_ = cls; }
  QObject* Component() const;

  // Keeps the path, then finds the component.
  void SetText(const QString& path) override;
  // A component of ComponentClass gives its path; anything else clears text and value.
  void SetValue(const TPropValue& value) override;
  void SetValue(QObject* component) { SetValue(TPropValue(QPointer<QObject>(component))); }

 private:
  const QMetaObject* component_class_ = nullptr;
};
