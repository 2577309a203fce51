/*
 * Holds the owner, owned list, listeners and flags of QObjects in a table beside them, keyed by
 * address. Get makes an entry and ties its end to the object's destroyed signal, while Find only
 * looks. InsertComponent and RemoveComponent change both ends of an ownership before telling the
 * owner, and Forget undoes what is left when an object goes.
 */
#include "objects/Component.h"

#include <QHash>
#include <QPointer>

namespace {

enum StateFlag { kLoading = 1, kDesigning = 2 };

// An object's owner and that owner's owned list must agree, so code that changes one changes the
// other. Listeners are weak pointers and turn null when a listener goes.
struct Links {
  QObject* owner = nullptr;
  QList<QObject*> owned;
  QList<QPointer<TComponent>> listeners;
  int state = 0;
};

void Forget(QObject* gone);

// The relations of every component, created at first use and dropped when the object goes.
QHash<const QObject*, Links>& Registry() {
  static QHash<const QObject*, Links> registry;
  return registry;
}

// The pointer holds only until the table next gains or loses an entry.
Links* Find(const QObject* object) {
  auto& registry = Registry();
  auto it = registry.find(object);
  return it == registry.end() ? nullptr : &it.value();
}

Links& Get(QObject* object) {
  auto& registry = Registry();
  auto it = registry.find(object);
  if (it != registry.end()) return it.value();
  // The signal comes from the QObject destructor, before the children are deleted, so Forget can
  // still reach them.
  QObject::connect(object, &QObject::destroyed, [object] { Forget(object); });
  return registry[object];
}

void AddListener(QList<QPointer<TComponent>>& to, TComponent* listener) {
  if (listener && !to.contains(listener)) to.append(listener);
}

// Runs as the object's QObject part goes: it leaves its owner, its own components lose their
// owner, and whoever watched it, its owner and its siblings hear of the removal.
void Forget(QObject* gone) {
  auto& registry = Registry();
  auto it = registry.find(gone);
  if (it == registry.end()) return;
  // The entry is moved out and erased first, because the handlers called below may themselves
  // change the table.
  Links links = std::move(it.value());
  registry.erase(it);

  // Recipients are gathered before any is called. AddListener drops duplicates, so a sibling that
  // also asked for the notice hears it once.
  QList<QPointer<TComponent>> told = links.listeners;
  if (links.owner) {
    if (Links* owner = Find(links.owner)) {
      owner->owned.removeAll(gone);
      for (QObject* sibling : owner->owned) AddListener(told, qobject_cast<TComponent*>(sibling));
    }
    AddListener(told, qobject_cast<TComponent*>(links.owner));
  }
  for (QObject* child : links.owned)
    if (Links* own = Find(child)) own->owner = nullptr;
  // A handler may delete a later recipient, whose pointer is then null and is passed over.
  for (const QPointer<TComponent>& listener : told)
    if (listener && listener.data() != gone) listener->Notification(gone, TOperation::opRemove);
}

void SetFlag(QObject* component, int flag, bool on) {
  Links& links = Get(component);
  links.state = on ? links.state | flag : links.state & ~flag;
}

bool HasFlag(const QObject* component, int flag) {
  const Links* links = Find(component);
  return links && (links->state & flag);
}

}  // namespace

namespace Classes {

QObject* ComponentOwner(const QObject* component) {
  const Links* links = Find(component);
  return links ? links->owner : nullptr;
}

QList<QObject*> OwnedComponents(const QObject* owner) {
  const Links* links = Find(owner);
  return links ? links->owned : QList<QObject*>();
}

void InsertComponent(QObject* owner, QObject* component) {
  if (!component) return;
  Links& links = Get(component);
  if (links.owner == owner) return;
  if (links.owner) RemoveComponent(links.owner, component);
  if (!owner) return;
  // Looked up afresh, since RemoveComponent runs a handler that may add entries and so leave
  // `links` dangling.
  Get(component).owner = owner;
  Get(owner).owned.append(component);
  if (auto* listener = qobject_cast<TComponent*>(owner))
    listener->Notification(component, TOperation::opInsert);
}

void RemoveComponent(QObject* owner, QObject* component) {
  Links* links = Find(component);
  if (!owner || !links || links->owner != owner) return;
  links->owner = nullptr;
  if (Links* own = Find(owner)) own->owned.removeAll(component);
  if (auto* listener = qobject_cast<TComponent*>(owner))
    listener->Notification(component, TOperation::opRemove);
}

QObject* FindComponent(const QObject* owner, const QString& name) {
  if (name.isEmpty()) return nullptr;
  for (QObject* component : OwnedComponents(owner))
    if (component->objectName().compare(name, Qt::CaseInsensitive) == 0) return component;
  return nullptr;
}

bool IsLoading(const QObject* component) { return HasFlag(component, kLoading); }
void SetLoading(QObject* component, bool loading) { SetFlag(component, kLoading, loading); }
bool IsDesigning(const QObject* component) { return HasFlag(component, kDesigning); }
void SetDesigning(QObject* component, bool designing) { SetFlag(component, kDesigning, designing); }

// The interface is no QObject, so it is asked for by its identifier; the answer is null unless the
// class declares it.
bool IsForm(const QObject* object) {
  return object && const_cast<QObject*>(object)->qt_metacast(TCustomForm_iid);
}

void FreeNotification(QObject* target, TComponent* listener) {
  if (target && listener && target != listener) AddListener(Get(target).listeners, listener);
}

void RemoveFreeNotification(QObject* target, TComponent* listener) {
  if (Links* links = Find(target)) links->listeners.removeAll(listener);
}

}  // namespace Classes

// The owner's Notification runs while this object is still only a TComponent; the derived part is
// not built yet.
TComponent::TComponent(QObject* owner) {
  setParent(owner);
  Classes::InsertComponent(owner, this);
}

TComponent::~TComponent() = default;

void TComponent::Notification(QObject*, TOperation) {}

void TComponent::Loaded() {}
