#pragma once

#include <QList>

#include "objects/Persistent.h"

class TCollection;

// The class library's collection item: lives in at most one collection, which owns it; deleting
// an item takes it out of its collection.
class TCollectionItem : public TPersistent {
  Q_OBJECT

 public:
  // Puts the new item at the end of `collection` (none: an item of no collection).
  explicit TCollectionItem(TCollection* collection);
  ~TCollectionItem() override;

  TCollection* Collection() const { return collection_; }
  // Moves the item into another collection (none: out of any); the new one owns it.
  void SetCollection(TCollection* collection);
  int Index() const;
  void SetIndex(int index);

  // The owner of an item is its collection.
  QObject* GetOwner() const override;
  // The collection's name path and "[index]"; the class name without a collection.
  QString GetNamePath() const override;
  // The text a property editor shows for the item; the class name by default.
  virtual QString GetDisplayName() const;

 protected:
  // Tells the collection that this item (or, with `all_items`, the whole collection) changed.
  void Changed(bool all_items = false);

 private:
  friend class TCollection;
  TCollection* collection_ = nullptr;
};

// The class library's collection: an ordered list of items of one class that it owns and makes.
class TCollection : public TPersistent {
  Q_OBJECT

 public:
  using ItemFactory = TCollectionItem* (*)(TCollection*);
  template <class Item>
  static TCollectionItem* Make(TCollection* collection) {
    return new Item(collection);
  }

  explicit TCollection(ItemFactory make_item) : make_item_(make_item) {}
  ~TCollection() override;

  int Count() const { return int(items_.size()); }
  // The item at `index`; raises EListError "List index out of bounds (<n>)" outside.
  TCollectionItem* Items(int index) const;
  // A new item of the collection's class at the end.
  TCollectionItem* Add();
  void Delete(int index);
  // Frees every item, the last first.
  void Clear();

  // Changes made between these are reported once, as a change of the whole collection.
  void BeginUpdate() { ++update_count_; }
  void EndUpdate();
  int UpdateCount() const { return update_count_; }

  // From another collection: cleared, then one new item per source item, copied by Assign. An
  // item that fails to copy is removed again before the error goes on.
  void Assign(TPersistent* source) override;
  // The owner's name path, ".", and the owner's published property that holds this collection;
  // the class name when either is missing.
  QString GetNamePath() const override;

 Q_SIGNALS:
  // After an item changed (none: the whole collection).
  void ItemChanged(TCollectionItem* item);

 protected:
  // The item-changed notice; the default emits ItemChanged.
  virtual void Update(TCollectionItem* item);
  void Changed();

 private:
  friend class TCollectionItem;
  void InsertItem(TCollectionItem* item);
  void RemoveItem(TCollectionItem* item);
  void ItemChangedNotice(TCollectionItem* item);

  ItemFactory make_item_;
  QList<TCollectionItem*> items_;
  int update_count_ = 0;
};
