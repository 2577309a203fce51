#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "objects/Persistent.h"

class TComponent;

// A form of the class library: a window that owns the components placed on it. A widget class
// marks itself a form by inheriting this interface and declaring Q_INTERFACES(TCustomForm).
class TCustomForm {
 public:
  virtual ~TCustomForm() = default;
};
#define TCustomForm_iid "figuron.objects.TCustomForm"
Q_DECLARE_INTERFACE(TCustomForm, TCustomForm_iid)

enum class TOperation { opInsert, opRemove };

// Component relations for any QObject, so that widgets made elsewhere take part: an owner, the
// ordered list of components it owns, the loading and designing flags and removal notices. A form
// owns the components placed on it whatever their visual parent. Owning is naming and lookup
// only: memory follows the QObject parent (a TComponent takes its owner as parent).
namespace Classes {

QObject* ComponentOwner(const QObject* component);
QList<QObject*> OwnedComponents(const QObject* owner);

// Makes `owner` the owner of `component` (taken from its previous owner); none removes it.
void InsertComponent(QObject* owner, QObject* component);
void RemoveComponent(QObject* owner, QObject* component);

// The component called `name` among those `owner` owns, ignoring case; none for an empty name.
QObject* FindComponent(const QObject* owner, const QString& name);

// Whether the component is being read from its stored description.
bool IsLoading(const QObject* component);
void SetLoading(QObject* component, bool loading);
// Whether the component is being edited by a designer.
bool IsDesigning(const QObject* component);
void SetDesigning(QObject* component, bool designing);

// Whether `object`'s class is a form.
bool IsForm(const QObject* object);

// Asks for `listener->Notification(target, opRemove)` when `target` goes away. An owner and the
// components it owns are told of the removal of any of them without asking.
void FreeNotification(QObject* target, TComponent* listener);
void RemoveFreeNotification(QObject* target, TComponent* listener);

}  // namespace Classes

// The class library's component for our own non-visual parts: a name (the object name), an
// owner that is also its QObject parent, a tag, a design position, and the removal notice.
class TComponent : public TPersistent {
  Q_OBJECT
  Q_PROPERTY(int Tag READ Tag WRITE SetTag)
  Q_CLASSINFO("Default.Tag", "0")

 public:
  explicit TComponent(QObject* owner);
  ~TComponent() override;

  QObject* Owner() const { return Classes::ComponentOwner(this); }
  QObject* GetOwner() const override { return Owner(); }
  QString Name() const { return objectName(); }
  void SetName(const QString& name) { setObjectName(name); }
  QString GetNamePath() const override { return Name(); }

  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }
  // Where a form designer shows the component: left in the low 16 bits, top in the high 16.
  qint32 DesignInfo() const { return design_info_; }
  void SetDesignInfo(qint32 info) { design_info_ = info; }

  QList<QObject*> Components() const { return Classes::OwnedComponents(this); }
  int ComponentCount() const { return int(Components().size()); }
  QObject* FindComponent(const QString& name) const { return Classes::FindComponent(this, name); }

  // Called when a component this one watches, owns or shares an owner with is inserted or goes.
  virtual void Notification(QObject* component, TOperation operation);
  // Called once the component and its siblings have been read and their references resolved.
  virtual void Loaded();

  // The design position, as "Left" and "Top" when not 0.
  void DefineProperties(TFiler& filer) override;

 private:
  int tag_ = 0;
  qint32 design_info_ = 0;
};
