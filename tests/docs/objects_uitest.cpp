/*
 * Exercises the component and collection classes on live Qt objects. Small subclasses record what
 * they are told: a watcher lists its notifications, and an item type carries one value that can be
 * copied and reported as changed. The tests follow a deleted component to its listeners, a failed
 * cast to its exception, a name path through the owner's property, and item changes through nested
 * updates and copying.
 */
#include <gtest/gtest.h>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>

#include "docs/objects/Collection.h"
#include "docs/objects/Component.h"
#include "docs/objects/Exceptions.h"

namespace {

class TWatcher : public TComponent {
  Q_OBJECT

 public:
  using TComponent::TComponent;
  QStringList heard;
  // Stores the operation together with the name, so the component's name must still be readable
  // while it is being removed.
  void Notification(QObject* component, TOperation operation) override {
    heard << (operation == TOperation::opRemove ? "remove " : "insert ") + component->objectName();
  }
};

class TNamedItem : public TCollectionItem {
  Q_OBJECT

 public:
  using TCollectionItem::TCollectionItem;
  int value = 0;
  // Opens the inherited Changed() to the tests, which need to report a change without altering the
  // item.
  void Touch() { Changed(); }
  void Assign(TPersistent* source) override {
    // Only another TNamedItem can be copied here; a null or foreign source goes on to the base
    // class.
    if (auto* item = qobject_cast<TNamedItem*>(source)) {
      value = item->value;
      return;
    }
    TCollectionItem::Assign(source);
  }
};

// An owner that publishes its collection as "Steps".
class TStepOwner : public TComponent {
  Q_OBJECT
  Q_PROPERTY(TCollection* Steps READ Steps)

 public:
  TStepOwner() : TComponent(nullptr) { setObjectName(QStringLiteral("Owner1")); }
  TCollection* Steps() { return &steps_; }

 private:
  // Has no Q_OBJECT, so its meta-object still gives the class name TCollection.
  class TOwnedSteps : public TCollection {
   public:
    explicit TOwnedSteps(QObject* owner)
        : TCollection(&TCollection::Make<TNamedItem>), owner_(owner) {}
    QObject* GetOwner() const override { return owner_; }

   private:
    // Set while the owner is still under construction, so the constructor may only store the
    // pointer.
    QObject* owner_;
  } steps_{this};
};

TEST(Components, OwnerWatchersAndSiblingsHearOfARemovalOnce) {
  QWidget form;
  form.setObjectName(QStringLiteral("Form"));
  TWatcher* sibling = new TWatcher(&form);
  // Without an owner it hears only what it asked for through FreeNotification, and the test has to
  // delete it.
  TWatcher* watcher = new TWatcher(nullptr);
  auto* button = new QPushButton(&form);
  button->setObjectName(QStringLiteral("Button1"));
  Classes::InsertComponent(&form, button);
  Classes::FreeNotification(button, watcher);
  Classes::FreeNotification(button, sibling);  // a sibling that also asked hears it once

  ASSERT_EQ(Classes::FindComponent(&form, QStringLiteral("BUTTON1")), button);
  delete button;
  EXPECT_EQ(Classes::FindComponent(&form, QStringLiteral("Button1")), nullptr);
  // The exact list also shows that no second removal and no insertion was reported.
  EXPECT_EQ(watcher->heard, QStringList{"remove Button1"});
  EXPECT_EQ(sibling->heard, QStringList{"remove Button1"});
  delete watcher;
}

TEST(Components, CheckedCastRaisesForAnotherClass) {
  QWidget widget;
  // A null pointer passes the cast as null instead of raising.
  EXPECT_EQ(Classes::ClassCast<QWidget>(nullptr), nullptr);
  EXPECT_EQ(Classes::ClassCast<QWidget>(&widget), &widget);
  try {
    Classes::ClassCast<QPushButton>(&widget);
    ADD_FAILURE() << "nothing raised";
  } catch (const EInvalidCast& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Invalid class typecast"));
  }
}

TEST(Collections, NamePathsGoThroughTheOwnersProperty) {
  TStepOwner owner;
  TCollection* steps = owner.Steps();
  steps->Add();
  TCollectionItem* second = steps->Add();
  // No owner, hence no property to name: the path falls back to the class name.
  TCollection orphan(&TCollection::Make<TNamedItem>);
  EXPECT_EQ(steps->GetNamePath(), QStringLiteral("Owner1.Steps"));
  EXPECT_EQ(second->GetNamePath(), QStringLiteral("Owner1.Steps[1]"));
  EXPECT_EQ(orphan.GetNamePath(), QStringLiteral("TCollection"));
  // An owner without a name cannot start a path, so the collection falls back in the same way.
  owner.setObjectName(QString());
  EXPECT_EQ(steps->GetNamePath(), QStringLiteral("TCollection"));
}

TEST(Collections, ReportItemChangesAndCopyItemByItem) {
  TCollection source(&TCollection::Make<TNamedItem>);
  QSignalSpy changes(&source, &TCollection::ItemChanged);
  auto* first = static_cast<TNamedItem*>(source.Add());
  static_cast<TNamedItem*>(source.Add())->value = 7;
  // Drops the signals that the two Add calls may have caused.
  changes.clear();
  first->Touch();
  ASSERT_EQ(changes.size(), 1);
  EXPECT_EQ(changes[0][0].value<TCollectionItem*>(), first);
  source.BeginUpdate();
  // Held back between BeginUpdate and EndUpdate, then reported once with a null item, which stands
  // for the collection as a whole.
  first->Touch();
  EXPECT_EQ(changes.size(), 1);
  source.EndUpdate();
  ASSERT_EQ(changes.size(), 2);
  EXPECT_EQ(changes[1][0].value<TCollectionItem*>(), nullptr);

  TCollection copy(&TCollection::Make<TNamedItem>);
  // Three items against two in the source, so Assign must also get rid of the surplus.
  copy.Add();
  copy.Add();
  copy.Add();
  copy.Assign(&source);
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(static_cast<TNamedItem*>(copy.Items(1))->value, 7);
  // Deleting an item takes it out of its collection, which leaves 0 as the only valid index.
  delete copy.Items(0);
  EXPECT_EQ(copy.Count(), 1);
  try {
    copy.Items(1);
    ADD_FAILURE() << "nothing raised";
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (1)"));
  }
}

}  // namespace

#include "objects_uitest.moc"
