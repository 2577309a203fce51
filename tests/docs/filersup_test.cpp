/*
 * Tests the search for the form an object belongs to, made by climbing from owner to owner, and
 * the containers that rely on it. A container holds a text and looks it up from that form, as a
 * component for TComponentContainer or as a published method for the notify and execute
 * containers; setting a value works backwards and derives the text. The text is kept even when
 * nothing is found, while the value then stays empty. Small forms with recorded handlers serve as
 * the far end of both searches and show which method a call really reached.
 */
#include "docs/FilerSup.h"

#include <gtest/gtest.h>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

#include "objects/Component.h"
#include "tests/docs/DocsTesting.h"

namespace {

using docstest::Raised;

// Controls of a form as the core sees them: named objects of two classes.
class TPanel : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
};

// Q_OBJECT gives the class a meta object of its own. Without it TButton::staticMetaObject would be
// that of QObject, and the checks for buttons would accept any object.
class TButton : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
};

// A form with published handlers: one with a sender, one without, one shared with a descendant,
// one that takes only buttons as its sender and one of an event with arguments of its own.
class TTestForm : public QObject, public TCustomForm {
  Q_OBJECT
  Q_INTERFACES(TCustomForm)

 public:
  using QObject::QObject;
  // Tells a click with a null sender from no click at all, which last_sender alone cannot do.
  int clicks = 0;
  QObject* last_sender = nullptr;
  QStringList calls;

 public Q_SLOTS:
  // Accepts any sender, including null, and therefore stores the pointer without reading from it.
  void Button1Click(QObject* sender) {
    ++clicks;
    last_sender = sender;
  }
  void Refresh() { calls << QStringLiteral("TTestForm.Refresh"); }
  void Shared() { calls << QStringLiteral("TTestForm.Shared"); }
  // Reads the sender's name, so it needs a real button; the parameter type is what a notify call
  // has to check before calling.
  void Button2Click(TButton* sender) {
    calls << QStringLiteral("Button2Click(%1)").arg(sender->objectName());
  }
  // Takes two numbers that neither a notify call nor a plain call can supply, so both must refuse
  // it.
  void PaintBox1MouseMove(int x, int y) {
    calls << QStringLiteral("MouseMove(%1,%2)").arg(x).arg(y);
  }
};

class TDerivedForm : public TTestForm {
  Q_OBJECT

 public:
  using TTestForm::TTestForm;

 public Q_SLOTS:
  // Hides the ancestor's slot instead of overriding it. Both are in the meta object under the same
  // name, so a lookup by name has to prefer the descendant's.
  void Shared() { calls << QStringLiteral("TDerivedForm.Shared"); }
};

// A form that is also an owner object and records whether anybody asked it for its form.
class TTalkingForm : public TTestForm, public IOwnerObject {
  Q_OBJECT
  Q_INTERFACES(IInterface IOwnerObject)

 public:
  // Mutable because the count goes up inside a const method.
  mutable int asked = 0;
  QObject* GetSelf() const override { return const_cast<TTalkingForm*>(this); }
  // Answers null, so a search that asked the form instead of recognising it as one would come back
  // with nothing.
  QObject* GetOwnerForm() const override {
    ++asked;
    return nullptr;
  }
  QObject* GetOwner() const override { return nullptr; }
  IOwnerObject* GetOwnerObject() const override { return nullptr; }
};

// A collection whose owner gives no form although it has one.
class TSilentCollection : public TOwnedObjectCollection {
  Q_OBJECT

 public:
  // The second argument is the function with which the collection makes its items, and it decides
  // the class that Add returns.
  explicit TSilentCollection(QObject* owner)
      : TOwnedObjectCollection(owner, &TCollection::Make<TOwnedObjectCollectionItem>) {}
  // Hides the owner although one was given, which separates "has no owner" from "has an owner but
  // no form".
  QObject* GetOwnerForm() const override { return nullptr; }
};

// ---- The owner chain --------------------------------------------------------------------------

TEST(OwnerChain, FindsTheFormOrNamesTheLinkThatFailed) {
  TTestForm form;
  TOwnedObject plain_persistent_owner(nullptr);
  TPersistent no_interface;

  // The chains are built from the form outwards, with owners declared before what they own, so
  // that each owner is destroyed last. The longest goes from deep through middle and on_form to
  // the form.
  TOwnedObject orphan(nullptr);
  TPropContainer orphan_container(nullptr);
  TOwnedObject on_plain(&no_interface);
  TOwnedObject on_form(&form);
  TOwnedObject middle(&on_form);
  TPropContainer deep(&middle);
  // above_broken has an owner, but that owner has none. The error must name broken_link's class,
  // TPropContainer, and not the class of the object that was asked.
  TPropContainer broken_link(nullptr);
  TOwnedObject above_broken(&broken_link);
  TOwnedObjectCollection collection(&form, &TCollection::Make<TOwnedObjectCollectionItem>);
  // Add returns the general item type; the cast relies on the item class given to the collection
  // one line earlier.
  auto* item = static_cast<TOwnedObjectCollectionItem*>(collection.Add());
  TOwnedObjectCollection orphan_collection(nullptr, &TCollection::Make<TOwnedObjectCollectionItem>);
  auto* orphan_item = static_cast<TOwnedObjectCollectionItem*>(orphan_collection.Add());
  TSilentCollection silent(&form);
  auto* silent_item = static_cast<TOwnedObjectCollectionItem*>(silent.Add());
  TOwnedObjectCollectionItem loose(nullptr);

  struct Case {
    const char* name;
    const IOwnerObject* object;
    std::string expected;  // "form" or the message
  } cases[] = {
      {"no owner", &orphan, "Class TOwnedObject: Object does not have an owner."},
      {"no owner, descendant class", &orphan_container,
       "Class TPropContainer: Object does not have an owner."},
      {"owner without the interface", &on_plain,
       "Class TOwnedObject: Owner did not return any form."},
      {"owner is the form", &on_form, "form"},
      {"two links up", &deep, "form"},
      {"a link without owner", &above_broken,
       "Class TPropContainer: Object does not have an owner."},
      {"item of an owned collection", item, "form"},
      {"collection without owner", orphan_item,
       "Class TOwnedObjectCollection: Object does not have an owner."},
      {"collection reports no form", silent_item,
       "Class TOwnedObjectCollectionItem: Owner did not return any form."},
      {"item in no collection", &loose,
       "Class TOwnedObjectCollectionItem: Object does not have an owner."},
  };
  for (const Case& c : cases) {
    std::string got;
    // Only EOwnedObject is turned into text. Any other exception fails the test, and a null or
    // wrong pointer is reported as "another object" so it cannot pass for the form.
    try {
      got = c.object->GetOwnerForm() == &form ? "form" : "another object";
    } catch (const EOwnedObject& e) {
      got = e.Message().toStdString();
    }
    EXPECT_EQ(got, c.expected) << c.name;
  }
}

// The object must recognise its owner as a form before treating it as one more link of the chain.
// This form would answer null if asked, and the count proves that it was not.
TEST(OwnerChain, AFormOwnerAnswersAtOnceWithoutBeingAsked) {
  TTalkingForm form;
  TOwnedObject object(&form);
  EXPECT_EQ(object.GetOwnerForm(), &form);
  EXPECT_EQ(form.asked, 0);
}

// The item class accepts only an owned collection, and the refusal leaves Add as an exception. The
// count stays 0, so no half-made item remains in the collection.
TEST(OwnedCollectionItem, RefusesAPlainCollectionBeforeItExists) {
  TCollection plain(&TCollection::Make<TOwnedObjectCollectionItem>);
  EXPECT_EQ(Raised([&] { plain.Add(); }), "TCollection is not TOwnedObjectCollection");
  EXPECT_EQ(plain.Count(), 0);
}

// ---- Interfaces count no references --------------------------------------------------------

TEST(OwnerInterface, CountsNoReferencesAndAnswersItsOwnInterfacesOnly) {
  TOwnedObject object(nullptr);
  IOwnerObject* view = OwnerObjectOf(&object);
  // An assertion rather than an expectation, because the lines after it call through the pointer.
  ASSERT_EQ(view, static_cast<IOwnerObject*>(&object));
  // Taking or releasing a reference does not affect lifetime, and -1 says so. The object lives on
  // the stack here, so a release that deleted it would be fatal.
  EXPECT_EQ(view->_AddRef(), -1);
  EXPECT_EQ(view->_Release(), -1);
  EXPECT_EQ(view->GetSelf(), &object);

  // The third id differs from the first in a single digit, C3DCF241 against C3DCF240, so a match
  // on anything less than the whole id would fail.
  struct Case {
    const char* iid;
    HRESULT result;
  } cases[] = {
      {"{C3DCF240-9D18-11D4-AD6B-0000B4B70EE6}", S_OK},
      {"{00000000-0000-0000-C000-000000000046}", S_OK},
      {"{C3DCF241-9D18-11D4-AD6B-0000B4B70EE6}", E_NOINTERFACE},
  };
  for (const Case& c : cases) {
    // Starts as a non-null value, so a refused query has to clear the pointer itself to satisfy
    // the check below.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(view->QueryInterface(QUuid::fromString(QLatin1String(c.iid)), &out), c.result)
        << c.iid;
    EXPECT_EQ(out != nullptr, c.result == S_OK) << c.iid;
  }
  TPersistent plain;
  EXPECT_EQ(OwnerObjectOf(&plain), nullptr);
  EXPECT_EQ(OwnerObjectOf(nullptr), nullptr);
}

// ---- Component containers ---------------------------------------------------------------------

// The application owns Form1 and Form2. Form1 owns Button1 (placed on the panel Pages), Pages and
// A; Pages owns its own Button1; Form2 owns a Button1 too.
class ComponentPaths : public ::testing::Test {
 protected:
  // Builds two separate relations. The Qt parent was given when each object was created, while the
  // owner given here decides where a name is looked up: button1 sits on the panel, yet is found as
  // a component of the form.
  ComponentPaths() {
    app.setObjectName(QStringLiteral("Application"));
    Name(&form1, "Form1", &app);
    Name(&form2, "Form2", &app);
    Name(pages, "Pages", &form1);
    Name(button1, "Button1", &form1);
    Name(pages_button1, "Button1", pages);
    Name(a, "A", &form1);
    Name(form2_button1, "Button1", &form2);
  }
  // Names a component and registers it with its owner, leaving its Qt parent untouched.
  static void Name(QObject* component, const char* name, QObject* owner) {
    component->setObjectName(QLatin1String(name));
    Classes::InsertComponent(owner, component);
  }

  // The order of these members matters: later initialisers use earlier ones as parents. The
  // objects made with new are freed by their Qt parents, and the container, declared last, goes
  // before the form it refers to.
  QObject app;
  TTestForm form1, form2;
  TPanel* pages = new TPanel(&form1);
  TButton* button1 = new TButton(pages);  // parent: the panel; owner: the form
  TButton* pages_button1 = new TButton(pages);
  TPanel* a = new TPanel(&form1);
  TButton* form2_button1 = new TButton(&form2);
  TComponentContainer container{&form1};
};

// A single name is looked up among the form's own components, ignoring case. With one dot the
// first part names another component or form and the second is looked up in it. So "Button1" and
// "Pages.Button1" give two different buttons, and a name of three parts gives none.
TEST_F(ComponentPaths, TextResolvesByNameFromTheForm) {
  // Accepts components of every class, so a null result means that the name was not found and not
  // that the class was wrong.
  container.SetComponentClass(&QObject::staticMetaObject);
  struct Case {
    const char* text;
    QObject* expected;
  } cases[] = {
      {"Button1", button1},
      {"bUTTON1", button1},
      {"Pages.Button1", pages_button1},
      {"Form2.Button1", form2_button1},
      {"", nullptr},
      {"A.B.C", nullptr},
      {"Pages.Missing", nullptr},
      {"Missing.Button1", nullptr},
      {"Form2.Missing", nullptr},
  };
  for (const Case& c : cases) {
    // One container serves all cases, so an unresolved text must also drop the component found by
    // an earlier one.
    container.SetText(QLatin1String(c.text));
    EXPECT_EQ(container.Component(), c.expected) << c.text;
    EXPECT_EQ(container.Text(), QLatin1String(c.text));
  }
}

// The form's own component takes precedence over a form of the same name. Having no Button1 of its
// own, it ends the search, and the button of the real Form2 is not used as a fallback.
TEST_F(ComponentPaths, APrefixNamingTheFormsOwnComponentIsLookedUpThere) {
  // On the stack with a parent: it is destroyed when the test body ends, before the form, and
  // takes itself off the parent's list of children.
  TPanel shadow(&form1);
  Name(&shadow, "Form2", &form1);
  container.SetText(QStringLiteral("Form2.Button1"));
  EXPECT_EQ(container.Component(), nullptr);
}

// During loading a target may not exist yet, so only the text is kept.
TEST_F(ComponentPaths, NothingResolvesWhileTheFormIsLoading) {
  Classes::SetLoading(&form1, true);
  container.SetText(QStringLiteral("Button1"));
  EXPECT_EQ(container.Component(), nullptr);
  EXPECT_EQ(container.Text(), QStringLiteral("Button1"));
  Classes::SetLoading(&form1, false);
  // Setting the same text again must trigger a new lookup. A shortcut for unchanged text would
  // leave the component unresolved after loading.
  container.SetText(container.Text());
  EXPECT_EQ(container.Component(), button1);
}

// Setting a component derives the text from its owner: the bare name if that is the container's
// form, otherwise the owner's name, a dot and its own name. A component without owner or of
// another class has no usable path, so text and value are both emptied.
TEST_F(ComponentPaths, ValueGivesThePathOfAComponentOfTheClass) {
  container.SetComponentClass(&TButton::staticMetaObject);
  // Has a name but is not registered with an owner, so the name leads nowhere.
  TButton unowned;
  unowned.setObjectName(QStringLiteral("Loose"));
  struct Case {
    const char* name;
    QObject* component;
    const char* text;
    QObject* value;
  } cases[] = {
      {"owned by the form", button1, "Button1", button1},
      {"owned by another component", pages_button1, "Pages.Button1", pages_button1},
      {"owned by another form", form2_button1, "Form2.Button1", form2_button1},
      {"without owner", &unowned, "", nullptr},
      {"of another class", pages, "", nullptr},
      {"none", nullptr, "", nullptr},
  };
  for (const Case& c : cases) {
    // Fills the container first, so the cases that expect nothing show that the old content was
    // removed.
    container.SetText(QStringLiteral("Button1"));
    container.SetValue(c.component);
    EXPECT_EQ(container.Text(), QLatin1String(c.text)) << c.name;
    EXPECT_EQ(container.Component(), c.value) << c.name;
  }
}

// The container has to notice that its target was destroyed and answer null. The text is left
// alone and still tells which component was meant.
TEST_F(ComponentPaths, AFreedTargetLeavesNoDanglingValue) {
  container.SetText(QStringLiteral("A"));
  ASSERT_EQ(container.Component(), a);
  delete a;
  EXPECT_EQ(container.Component(), nullptr);
  EXPECT_EQ(container.Text(), QStringLiteral("A"));
}

// Looking up a name needs a form, so containers that resolve pass on the error of the owner chain,
// which names the detached object between them and the missing form. The plain container resolves
// nothing and accepts the text.
TEST_F(ComponentPaths, ContainersWithoutAFormRaiseOrJustStore) {
  TOwnedObject detached(nullptr);
  TComponentContainer component(&detached);
  TNotifyContainer notify(&detached);
  TPropContainer plain(&detached);
  const std::string missing = "Class TOwnedObject: Object does not have an owner.";
  EXPECT_EQ(Raised([&] { component.SetText(QStringLiteral("Button1")); }), missing);
  EXPECT_EQ(Raised([&] { notify.SetText(QStringLiteral("Button1Click")); }), missing);
  plain.SetText(QStringLiteral("Button1"));
  EXPECT_EQ(plain.Text(), QStringLiteral("Button1"));
}

// ---- Method containers ------------------------------------------------------------------------

TEST(MethodContainers, NameAndCodeAddressFindEachOther) {
  TDerivedForm form;
  TNotifyContainer notify(&form);
  TExecuteContainer execute(&form);
  EXPECT_EQ(notify.MethodType(), QByteArray("TNotifyEvent"));
  EXPECT_EQ(execute.MethodType(), QByteArray("TObjectMethod"));

  execute.SetText(QStringLiteral("shared"));
  // std::get throws if the container holds no method, so a failed lookup in spite of the different
  // case would end the test here.
  const TMethodCode derived = std::get<TMethodCode>(execute.Value());
  execute.SetText(QStringLiteral("REFRESH"));
  const TMethodCode inherited = std::get<TMethodCode>(execute.Value());
  EXPECT_NE(derived, inherited);

  // The opposite direction: a method is given and its name must come out, including one inherited
  // from an ancestor. An index that exists nowhere, or a method of a class that the form is not
  // derived from, yields an empty text.
  struct Case {
    const char* name;
    TPropValue value;
    const char* text;
  } cases[] = {
      {"own method", derived, "Shared"},
      {"ancestor's method", inherited, "Refresh"},
      {"an address of no method", TMethodCode{&QObject::staticMetaObject, 9999}, ""},
      {"an address of another class",
       TMethodCode{&QTimer::staticMetaObject, QTimer::staticMetaObject.methodOffset()}, ""},
      {"no address", TPropValue(), ""},
  };
  for (const Case& c : cases) {
    execute.SetValue(c.value);
    EXPECT_EQ(execute.Text(), QLatin1String(c.text)) << c.name;
    // Text and value must agree, so the value is expected to hold a method exactly when the
    // expected text is not empty.
    EXPECT_EQ(std::holds_alternative<TMethodCode>(execute.Value()), *c.text != 0) << c.name;
  }

  // The method found first is the descendant's; calling it runs that one.
  execute.SetText(QStringLiteral("Shared"));
  Classes::CallMethod(execute.GetMethod());
  notify.SetText(QStringLiteral("button1click"));
  Classes::CallNotify(notify.GetMethod(), &execute);
  EXPECT_EQ(form.calls, QStringList{QStringLiteral("TDerivedForm.Shared")});
  EXPECT_EQ(form.clicks, 1);
  EXPECT_EQ(form.last_sender, &execute);

  // The container still held button1click, so this also checks that a failed lookup clears the
  // earlier method.
  notify.SetText(QStringLiteral("NoSuchHandler"));
  EXPECT_FALSE(std::holds_alternative<TMethodCode>(notify.Value()));
}

// A notify call gives the sender to a handler that takes one and calls a click-style handler
// without it; a plain call gives nothing. A handler that needs more, or another sender, is refused.
TEST(MethodContainers, AMethodIsCalledOnlyWithTheArgumentsItTakes) {
  TTestForm form;
  TButton button(&form);
  button.setObjectName(QStringLiteral("Button2"));
  // Pairs the lookup result with the form without checking it, so for "NoSuchHandler" the refusal
  // has to come from the call.
  const auto method = [&](const char* name) {
    return TMethod{Classes::FindPublishedMethod(form.metaObject(), QLatin1String(name)), &form};
  };
  // A null sender is still an argument: as a notify call Button1Click accepts it, whereas a plain
  // call passes nothing and is refused. Button2Click rejects the form because its parameter asks
  // for a TButton.
  const struct {
    const char* handler;
    bool notify;  // a notify call with `sender`, else a plain call
    QObject* sender;
    const char* result;  // what the form recorded, or the error
  } cases[] = {
      {"Refresh", true, &form, "TTestForm.Refresh"},
      {"Refresh", true, nullptr, "TTestForm.Refresh"},
      {"Refresh", false, nullptr, "TTestForm.Refresh"},
      {"Button1Click", true, &button, "click from Button2"},
      {"Button1Click", true, nullptr, "click from nobody"},
      {"Button1Click", false, nullptr, "Invalid class typecast"},
      {"Button2Click", true, &button, "Button2Click(Button2)"},
      {"Button2Click", true, &form, "Invalid class typecast"},
      {"PaintBox1MouseMove", true, &form, "Invalid class typecast"},
      {"PaintBox1MouseMove", false, nullptr, "Invalid class typecast"},
      {"NoSuchHandler", true, &form, "Invalid class typecast"},
      {"NoSuchHandler", false, nullptr, "Invalid class typecast"},
  };
  for (const auto& c : cases) {
    form.calls.clear();
    // last_sender needs no reset, because it is read only after a new click was counted.
    form.clicks = 0;
    const TMethod handler = method(c.handler);
    const std::string error = Raised([&] {
      if (c.notify)
        Classes::CallNotify(handler, c.sender);
      else
        Classes::CallMethod(handler);
    });
    if (form.clicks > 0)
      form.calls << QStringLiteral("click from ") + (form.last_sender
                                                         ? form.last_sender->objectName()
                                                         : QStringLiteral("nobody"));
    const std::string recorded = form.calls.join(QLatin1Char(' ')).toStdString();
    // On an error the recorded calls are appended to the message. A handler that ran although its
    // call was refused would therefore spoil the match.
    EXPECT_EQ(error == "(nothing raised)" ? recorded : error + recorded, c.result)
        << c.handler << (c.notify ? " as a notify event" : " as a plain method");
  }
}

// Assign moves the text and not the target. The same word "Refresh" is a handler to the source and
// a button to the destination, which looks it up by its own rules.
TEST(Containers, CopyingCarriesTheTextThatTheDestinationResolvesAgain) {
  TTestForm form;
  // Declared after the form, so it is destroyed first and the form does not try to delete an
  // object on the stack.
  TButton button(&form);
  button.setObjectName(QStringLiteral("Refresh"));
  Classes::InsertComponent(&form, &button);
  TExecuteContainer method(&form);
  TComponentContainer component(&form);
  component.SetComponentClass(&TButton::staticMetaObject);

  method.SetText(QStringLiteral("Refresh"));
  component.Assign(&method);
  EXPECT_EQ(component.Text(), QStringLiteral("Refresh"));
  EXPECT_EQ(component.Component(), &button);

  TOwnedObject not_a_container(&form);
  EXPECT_EQ(Raised([&] { not_a_container.Assign(&method); }),
            "Cannot assign a TExecuteContainer to a TOwnedObject");
  EXPECT_EQ(Raised([&] { method.Assign(nullptr); }), "Cannot assign a nil to a TExecuteContainer");
}

}  // namespace

#include "filersup_test.moc"
