/*
 * Exercises the object layer from two sides. The first tests cover owners, removal notices,
 * checked casts and collections on small QObject classes declared here. The later ones send a
 * component through its text and binary forms and check how names of controls and handlers turn
 * back into pointers. Reading resolves those names against the holder's form and, for a dotted
 * name, against another form, so the fixture must name and register the objects before a test
 * runs. The classes carry Q_OBJECT inside a .cpp, which is why the moc output is included at the
 * end.
 */
#include <gtest/gtest.h>
#include <QObject>
#include <vector>

#include "objects/Collection.h"
#include "objects/Component.h"
#include "objects/Exceptions.h"
#include "objects/Filer.h"
#include "objects/PublishedMethods.h"

namespace {

// Controls of a form as the core sees them: a control and a button, a control of its own class.
class TControl : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
};

class TButton : public TControl {
  Q_OBJECT

 public:
  using TControl::TControl;
};

// Keeps a log of the notices it receives, in order, so a test can compare the whole list and catch
// a missing, repeated or extra one.
class TWatcher : public TComponent {
  Q_OBJECT

 public:
  using TComponent::TComponent;
  QStringList heard;
  void Notification(QObject* component, TOperation operation) override {
    // The name is read while the notice is being delivered, so a removal has to be announced while
    // the component's objectName is still intact.
    heard << (operation == TOperation::opRemove ? "remove " : "insert ") + component->objectName();
  }
};

class TNamedItem : public TCollectionItem {
  Q_OBJECT

 public:
  using TCollectionItem::TCollectionItem;
  int value = 0;
  // Gives the tests a way to report a change by hand; assigning value reports nothing by itself.
  void Touch() { Changed(); }
  void Assign(TPersistent* source) override {
    if (auto* item = qobject_cast<TNamedItem*>(source)) {
      value = item->value;
      return;
    }
    // A source of another class, or null, goes to the base class, which decides what happens to
    // it.
    TCollectionItem::Assign(source);
  }
};

// An owner that publishes its collection as "Steps".
class TStepOwner : public TComponent {
  Q_OBJECT
  Q_PROPERTY(TCollection* Steps READ Steps)

 public:
  // The name is the first part of the collection's path, as in "Owner1.Steps".
  TStepOwner() : TComponent(nullptr) { setObjectName(QStringLiteral("Owner1")); }
  TCollection* Steps() { return &steps_; }

 private:
  class TOwnedSteps : public TCollection {
   public:
    // The owner's address is merely stored here, since steps_ is built while the TStepOwner around
    // it is still under construction.
    explicit TOwnedSteps(QObject* owner)
        : TCollection(&TCollection::Make<TNamedItem>), owner_(owner) {}
    // This override links the collection to its owner. A plain TCollection, like the orphan in the
    // name path test, has no such link and reports its class name as its path.
    QObject* GetOwner() const override { return owner_; }

   private:
    QObject* owner_;
  } steps_{this};
};

TEST(Components, OwnerWatchersAndSiblingsHearOfARemovalOnce) {
  QObject form;
  form.setObjectName(QStringLiteral("Form"));
  TWatcher* sibling = new TWatcher(&form);
  // Has no parent, so nothing but the FreeNotification request connects it to the button, and the
  // test must delete it itself.
  TWatcher* watcher = new TWatcher(nullptr);
  auto* button = new TButton(&form);
  button->setObjectName(QStringLiteral("Button1"));
  Classes::InsertComponent(&form, button);
  Classes::FreeNotification(button, watcher);
  // The sibling can now be reached in two ways, through the form and through its own request, and
  // must still be told a single time.
  Classes::FreeNotification(button, sibling);  // a sibling that also asked hears it once

  // The lookup ignores case: the button was named "Button1".
  ASSERT_EQ(Classes::FindComponent(&form, QStringLiteral("BUTTON1")), button);
  // Deleting the object is the whole trigger; the test makes no call to take it out of the form
  // first.
  delete button;
  EXPECT_EQ(Classes::FindComponent(&form, QStringLiteral("Button1")), nullptr);
  EXPECT_EQ(watcher->heard, QStringList{"remove Button1"});
  // Comparing the full list also shows that the sibling got no "insert" notice when the button was
  // registered.
  EXPECT_EQ(sibling->heard, QStringList{"remove Button1"});
  delete watcher;
}

TEST(Components, CheckedCastRaisesForAnotherClass) {
  TControl control;
  EXPECT_EQ(Classes::ClassCast<TControl>(nullptr), nullptr);
  EXPECT_EQ(Classes::ClassCast<TControl>(&control), &control);
  try {
    // The object is a plain TControl, so casting down to the derived TButton must raise rather
    // than return null.
    Classes::ClassCast<TButton>(&control);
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
  // Made from the same item class but with no owner, so there is no property to find it under.
  TCollection orphan(&TCollection::Make<TNamedItem>);
  EXPECT_EQ(steps->GetNamePath(), QStringLiteral("Owner1.Steps"));
  // The index counts from 0, so the second item is [1].
  EXPECT_EQ(second->GetNamePath(), QStringLiteral("Owner1.Steps[1]"));
  EXPECT_EQ(orphan.GetNamePath(), QStringLiteral("TCollection"));
  // With its name gone the owner cannot start a path, and the collection falls back to its class
  // name, as the orphan does.
  owner.setObjectName(QString());
  EXPECT_EQ(steps->GetNamePath(), QStringLiteral("TCollection"));
}

TEST(Collections, ReportItemChangesAndCopyItemByItem) {
  TCollection source(&TCollection::Make<TNamedItem>);
  std::vector<TCollectionItem*> changes;
  QObject::connect(&source, &TCollection::ItemChanged,
                   [&](TCollectionItem* item) { changes.push_back(item); });
  auto* first = static_cast<TNamedItem*>(source.Add());
  static_cast<TNamedItem*>(source.Add())->value = 7;
  // Drops whatever the two Add calls reported, so the counts below begin with Touch.
  changes.clear();
  first->Touch();
  ASSERT_EQ(changes.size(), 1);
  EXPECT_EQ(changes[0], first);
  // Changes between BeginUpdate and EndUpdate are held back: the count stays at 1 after Touch,
  // then EndUpdate sends one report for the collection as a whole, with a null item.
  source.BeginUpdate();
  first->Touch();
  EXPECT_EQ(changes.size(), 1);
  source.EndUpdate();
  ASSERT_EQ(changes.size(), 2);
  EXPECT_EQ(changes[1], nullptr);

  TCollection copy(&TCollection::Make<TNamedItem>);
  // The copy starts with three items against the source's two, so Assign has to drop the surplus
  // and not just overwrite or append.
  copy.Add();
  copy.Add();
  copy.Add();
  copy.Assign(&source);
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(static_cast<TNamedItem*>(copy.Items(1))->value, 7);
  // Deleting an item directly takes it out of its collection. One item is left at index 0, so
  // index 1 is out of bounds below.
  delete copy.Items(0);
  EXPECT_EQ(copy.Count(), 1);
  try {
    copy.Items(1);
    ADD_FAILURE() << "nothing raised";
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (1)"));
  }
}

// ---- References and handlers in stored data ----------------------------------------------------

class TStreamForm : public QObject, public TCustomForm {
  Q_OBJECT
  Q_INTERFACES(TCustomForm)

 public Q_SLOTS:
  // It has to be a slot: stored handler names are looked up through the form's meta-object.
  void Docs1Change(QObject*) {}
};

// A component stored on its own that names controls and a handler of its form.
class TViewHolder : public TComponent {
  Q_OBJECT
  Q_PROPERTY(TControl* View READ View WRITE SetView)
  Q_PROPERTY(TControl* Other READ Other WRITE SetOther)
  Q_PROPERTY(TMethod OnChange READ OnChange WRITE SetOnChange)

 public:
  using TComponent::TComponent;
  TControl* View() const { return view_; }
  void SetView(TControl* view) { view_ = view; }
  TControl* Other() const { return other_; }
  void SetOther(TControl* other) { other_ = other; }
  TMethod OnChange() const { return on_change_; }
  void SetOnChange(TMethod method) { on_change_ = method; }
  // Copies the reference as it stands at this moment, so the test can tell whether it was resolved
  // before or after Loaded ran.
  void Loaded() override { view_when_loaded = view_; }
  TControl* view_when_loaded = nullptr;

 private:
  TControl* view_ = nullptr;
  TControl* other_ = nullptr;
  TMethod on_change_;
};

class StreamedReferences : public ::testing::Test {
 protected:
  // Both forms hang under app, which lets a holder on Form7 reach a control on Form8. Timer1 is a
  // bare QObject, there to be refused where a TControl is wanted.
  StreamedReferences() {
    Own(&form7, "Form7", &app);
    Own(&form8, "Form8", &app);
    Own(rich_edit1, "RichEdit1", &form7);
    Own(button1, "Button1", &form8);
    Own(&not_a_control, "Timer1", &form7);
  }
  static void Own(QObject* component, const char* name, QObject* owner) {
    component->setObjectName(QLatin1String(name));
    Classes::InsertComponent(owner, component);
  }
  // Goes through the binary resource and then to text, so a test covers both forms; Read takes the
  // same way back.
  QByteArray Write(TViewHolder& holder) {
    return Classes::ObjectResourceToText(Classes::WriteComponentRes("R", &holder));
  }
  void Read(const QByteArray& text, TViewHolder& holder) {
    Classes::ReadComponentRes(Classes::ObjectTextToResource(text), &holder);
  }

  // The order of these members matters: the controls take the address of their form as parent, so
  // the forms must be declared before them.
  QObject app;
  TStreamForm form7, form8;
  TControl* rich_edit1 = new TControl(&form7);
  TControl* button1 = new TButton(&form8);
  QObject not_a_control;
};

TEST_F(StreamedReferences, NameTheFormsControlsAndHandlersAndResolveAfterReading) {
  TViewHolder holder(&form7);
  holder.setObjectName(QStringLiteral("Docs1"));
  holder.SetView(rich_edit1);
  holder.SetOther(button1);
  // Looked up in lower case, yet stored below as "Docs1Change", because the written name comes
  // from the method and not from the lookup.
  holder.SetOnChange({Classes::FindPublishedMethod(form7.metaObject(), "docs1change"), &form7});
  const QByteArray text = Write(holder);
  EXPECT_EQ(text.toStdString(),
            "object Docs1: TViewHolder\n"
            "  View = RichEdit1\n"
            "  Other = Form8.Button1\n"
            "  OnChange = Docs1Change\n"
            "end\n");

  // Has the same parent form as the first holder, so the bare name "RichEdit1" means the same
  // control; Button1 lives on another form and needs the "Form8." prefix.
  TViewHolder back(&form7);
  Read(text, back);
  EXPECT_EQ(back.View(), rich_edit1);
  EXPECT_EQ(back.view_when_loaded, rich_edit1) << "references resolve before Loaded";
  EXPECT_EQ(back.Other(), button1);
  EXPECT_EQ(back.OnChange(), holder.OnChange());
  EXPECT_FALSE(Classes::IsLoading(&back));
}

TEST_F(StreamedReferences, UnknownNamesStayUnresolvedAndUnknownHandlersFail) {
  TViewHolder holder(&form7);
  // Timer1 exists on the form but is no TControl, while Missing does not exist at all. Both leave
  // the property null and raise nothing, unlike an unknown handler.
  Read("object TViewHolder\n  View = Timer1\n  Other = Missing\nend", holder);
  EXPECT_EQ(holder.View(), nullptr) << "a component of another class is not taken";
  EXPECT_EQ(holder.Other(), nullptr);
  // Unknown names, and the toolkit's own slots of the form, are no handlers of stored data.
  for (const char* handler : {"NoSuchHandler", "deleteLater"}) {
    try {
      Read(QByteArray("object TViewHolder\n\n  OnChange = ") + handler + "\nend", holder);
      ADD_FAILURE() << handler << ": nothing raised";
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Invalid property value on line 3")) << handler;
    }
  }
  // The loading state must end even when reading was cut short by an exception.
  EXPECT_FALSE(Classes::IsLoading(&holder));
}

}  // namespace

#include "objects_test.moc"
