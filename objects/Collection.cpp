/*
 * Keeps an owned, ordered list and the back pointers of its items in step. Items join and leave
 * through SetCollection, which their constructor and destructor call, so InsertItem and RemoveItem
 * change both sides together. Notices pass through Update and are held back while update_count_ is
 * above zero; the outermost EndUpdate then reports the whole collection once.
 */
#include "objects/Collection.h"

#include <QMetaProperty>

#include "objects/Exceptions.h"

TCollectionItem::TCollectionItem(TCollection* collection) { SetCollection(collection); }

TCollectionItem::~TCollectionItem() { SetCollection(nullptr); }

void TCollectionItem::SetCollection(TCollection* collection) {
  if (collection == collection_) return;
  if (collection_) collection_->RemoveItem(this);
  if (collection) collection->InsertItem(this);
}

int TCollectionItem::Index() const {
  return collection_ ? int(collection_->items_.indexOf(const_cast<TCollectionItem*>(this))) : -1;
}

void TCollectionItem::SetIndex(int index) {
  const int current = Index();
  // An item of no collection has index -1 and stops here, before collection_ is used. A bad index
  // is ignored, not raised as Items does. Moving 0 to 2 in A, B, C gives B, C, A.
  if (current < 0 || index == current || index < 0 || index >= collection_->Count()) return;
  collection_->items_.move(current, index);
  Changed(true);
}

QObject* TCollectionItem::GetOwner() const { return collection_; }

QString TCollectionItem::GetNamePath() const {
  if (!collection_) return Classes::ClassName(this);
  return QStringLiteral("%1[%2]").arg(collection_->GetNamePath()).arg(Index());
}

QString TCollectionItem::GetDisplayName() const { return Classes::ClassName(this); }

void TCollectionItem::Changed(bool all_items) {
  if (collection_) collection_->ItemChangedNotice(all_items ? nullptr : this);
}

// Each deleted item takes itself out of items_ through its destructor, which is what ends the
// loop.
TCollection::~TCollection() {
  ++update_count_;  // no notices while going
  while (!items_.isEmpty()) delete items_.last();
}

TCollectionItem* TCollection::Items(int index) const {
  if (index < 0 || index >= Count())
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
  return items_[index];
}

TCollectionItem* TCollection::Add() {
  TCollectionItem* item = make_item_(this);
  Changed();
  return item;
}

void TCollection::Delete(int index) {
  delete Items(index);
  Changed();
}

void TCollection::Clear() {
  if (items_.isEmpty()) return;
  BeginUpdate();
  while (!items_.isEmpty()) delete items_.last();
  EndUpdate();
}

void TCollection::EndUpdate() {
  if (update_count_ > 0) --update_count_;
  Changed();
}

void TCollection::Assign(TPersistent* source) {
  auto* from = qobject_cast<TCollection*>(source);
  if (!from) {
    TPersistent::Assign(source);
    return;
  }
  if (from == this) return;
  BeginUpdate();
  try {
    Clear();
    for (TCollectionItem* item : from->items_) {
      TCollectionItem* copy = Add();
      try {
        copy->Assign(item);
      } catch (...) {
        // Items copied before the failing one stay in the collection.
        delete copy;  // a failed copy leaves no half-made item behind
        throw;
      }
    }
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

QString TCollection::GetNamePath() const {
  const QString name = Classes::ClassName(this);
  QObject* owner = GetOwner();
  if (!owner) return name;
  const QString path = Classes::NamePathOf(owner);
  if (path.isEmpty()) return name;
  // The property is found by value: the one whose pointer is this collection. A property Items of
  // an owner at path List1 gives List1.Items, and its third item List1.Items[2].
  const QMetaObject* meta = owner->metaObject();
  for (int i = 0; i < meta->propertyCount(); ++i) {
    const QMetaProperty property = meta->property(i);
    if (!(property.metaType().flags() & QMetaType::PointerToQObject)) continue;
    if (qvariant_cast<QObject*>(property.read(owner)) == this)
      return path + QLatin1Char('.') + QLatin1String(property.name());
  }
  return name;
}

void TCollection::Update(TCollectionItem* item) { Q_EMIT ItemChanged(item); }

void TCollection::Changed() {
  if (update_count_ == 0) Update(nullptr);
}

// Sends no notice, because it runs inside the item's constructor; Add sends one once the item is
// complete.
void TCollection::InsertItem(TCollectionItem* item) {
  items_.append(item);
  item->collection_ = this;
}

void TCollection::RemoveItem(TCollectionItem* item) {
  items_.removeAll(item);
  item->collection_ = nullptr;
  Changed();
}

void TCollection::ItemChangedNotice(TCollectionItem* item) {
  if (update_count_ == 0) Update(item);
}
