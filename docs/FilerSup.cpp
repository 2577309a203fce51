/*
 * Finds the form an object lives on by climbing its owners, and turns text into components or
 * published methods of that form and back. FindOwnerForm tests the direct owner, then asks the
 * owner's own GetOwnerForm, which may climb further; a climb that finds nothing ends in
 * EOwnedObject. The method and component containers look up their targets through that form when
 * their text is set. Their SetValue first turns the target into text and then goes through
 * SetText, so both ways in use the same lookup.
 */
#include "docs/FilerSup.h"

#include "objects/Component.h"

HRESULT IOwnerObject::QueryInterface(const QUuid& iid, void** object) {
  // qt_metacast compares strings, so an interface is found only if its declared id is spelled as
  // QUuid prints it: in braces and lower case. The call goes through GetSelf to search the
  // object's actual class.
  void* found = GetSelf()->qt_metacast(iid.toString(QUuid::WithBraces).toLatin1().constData());
  if (object) *object = found;
  return found ? S_OK : E_NOINTERFACE;
}

IOwnerObject* OwnerObjectOf(QObject* object) { return qobject_cast<IOwnerObject*>(object); }

namespace {

// The error of an object that finds no form; its class name is made only here, as every lookup
// of a macro step climbs several links.
EOwnedObject NoForm(const QObject* object, const char* what) {
  return EOwnedObject(
      QStringLiteral("Class %1: %2").arg(Classes::ClassName(object), QLatin1String(what)));
}

}  // namespace

QObject* FindOwnerForm(const IOwnerObject* object) {
  QObject* owner = object ? object->GetOwner() : nullptr;
  IOwnerObject* link = object ? object->GetOwnerObject() : nullptr;
  QObject* self = object ? object->GetSelf() : nullptr;
  // An owner without IOwnerObject still counts as an owner: if it is not a form either, the second
  // error below is raised, not this one.
  if (!owner && !link) throw NoForm(self, "Object does not have an owner.");
  // The owner is tested before the link because a form need not implement IOwnerObject. A link may
  // also answer without an owner of its own, as TDocListHost does with the form it was given.
  if (Classes::IsForm(owner)) return owner;
  // One link up; each link answers by its own GetOwnerForm.
  if (QObject* form = link ? link->GetOwnerForm() : nullptr) return form;
  throw NoForm(self, "Owner did not return any form.");
}

QObject* TOwnedObject::GetOwnerForm() const { return FindOwnerForm(this); }

QObject* TOwnedObjectCollection::GetOwnerForm() const { return FindOwnerForm(this); }

namespace {

TCollection* OwnedCollectionOnly(TCollection* collection) {
  // This runs while the base constructor's argument is evaluated, so the throw comes before any
  // part of the item is built. A null collection passes.
  if (collection && !qobject_cast<TOwnedObjectCollection*>(collection))
    throw EOwnedObject(
        QStringLiteral("%1 is not TOwnedObjectCollection").arg(Classes::ClassName(collection)));
  return collection;
}

}  // namespace

TOwnedObjectCollectionItem::TOwnedObjectCollectionItem(TCollection* collection)
    : TCollectionItem(OwnedCollectionOnly(collection)) {}

QObject* TOwnedObjectCollectionItem::GetOwnerForm() const {
  if (!Collection()) throw NoForm(this, "Object does not have an owner.");
  auto* owned = qobject_cast<TOwnedObjectCollection*>(Collection());
  // A collection that finds no form raises by itself, under its own class name; the error below is
  // for one that returns none.
  if (QObject* form = owned ? owned->GetOwnerForm() : nullptr) return form;
  throw NoForm(this, "Owner did not return any form.");
}

IOwnerObject* TOwnedObjectCollectionItem::GetOwnerObject() const {
  return qobject_cast<TOwnedObjectCollection*>(Collection());
}

// ---- TPropContainer ---------------------------------------------------------------------------

void TPropContainer::AssignTo(TPersistent* dest) {
  if (auto* container = qobject_cast<TPropContainer*>(dest)) {
    container->SetText(text_);
    return;
  }
  TOwnedObject::AssignTo(dest);
}

TMethod TPropContainer::GetMethod() const {
  // A value that is not a method gives an empty code, but the form is still looked up, so this
  // raises when there is none.
  const auto* code = std::get_if<TMethodCode>(&value_);
  return {code ? *code : TMethodCode(), GetOwnerForm()};
}

QObject* TPropContainer::FindComponentByPath(const QString& path) const {
  // Only the first dot splits the path: "A.B.C" gives the prefix "A" and the name "B.C". A path
  // without a dot, or with a leading one, is looked up in the form itself.
  const qsizetype dot = path.indexOf(QLatin1Char('.'));
  const QString prefix = dot < 0 ? QString() : path.left(dot);
  const QString name = dot < 0 ? path : path.mid(dot + 1);
  QObject* root = GetOwnerForm();
  // While the form loads, its components may not all exist yet. A component container set now
  // keeps its text without a value until the text is set again.
  if (Classes::IsLoading(root)) return nullptr;
  if (prefix.isEmpty()) return Classes::FindComponent(root, name);
  // A component of the form with the prefix's name settles the search: if the name is not found in
  // it, the form's owner is not tried.
  if (QObject* scope = Classes::FindComponent(root, prefix))
    return Classes::FindComponent(scope, name);
  // The application owns every form, so a prefix may name another form.
  QObject* owner = Classes::ComponentOwner(root);
  QObject* scope = owner ? Classes::FindComponent(owner, prefix) : nullptr;
  return scope ? Classes::FindComponent(scope, name) : nullptr;
}

QString TPropContainer::ComponentPath(QObject* component) const {
  QObject* owner = component ? Classes::ComponentOwner(component) : nullptr;
  if (!owner) return QString();
  // The form's own components need no prefix. Edit1 on this form gives "Edit1"; owned by Form2 it
  // gives "Form2.Edit1", which FindComponentByPath splits again.
  if (owner == GetOwnerForm()) return component->objectName();
  return owner->objectName() + QLatin1Char('.') + component->objectName();
}

TMethodCode TPropContainer::FindMethod(const QString& name) const {
  return Classes::FindPublishedMethod(GetOwnerForm()->metaObject(), name);
}

QString TPropContainer::MethodNameOf(TMethodCode code) const {
  return Classes::PublishedMethodName(GetOwnerForm()->metaObject(), code);
}

// ---- Method and component containers ----------------------------------------------------------

void TMethodContainer::SetText(const QString& name) {
  // The lookup comes before both assignments, so if it raises for want of a form, the old text and
  // value stay. An unknown name is kept as text with an empty value.
  const TMethodCode code = FindMethod(name);
  value_ = code ? TPropValue(code) : TPropValue();
  text_ = name;
}

void TMethodContainer::SetValue(const TPropValue& value) {
  const auto* code = std::get_if<TMethodCode>(&value);
  SetText(MethodNameOf(code ? *code : TMethodCode()));
}

QObject* TComponentContainer::Component() const {
  const auto* component = std::get_if<QPointer<QObject>>(&value_);
  return component ? component->data() : nullptr;
}

void TComponentContainer::SetText(const QString& path) {
  // The path is stored first, so it is kept even when the lookup raises.
  text_ = path;
  QObject* component = FindComponentByPath(path);
  value_ = component ? TPropValue(QPointer<QObject>(component)) : TPropValue();
}

void TComponentContainer::SetValue(const TPropValue& value) {
  const auto* held = std::get_if<QPointer<QObject>>(&value);
  QObject* component = held ? held->data() : nullptr;
  // Without a component class no component passes this test, so SetComponentClass must come before
  // SetValue; SetText does not check the class.
  if (component && component_class_ && component->metaObject()->inherits(component_class_))
    SetText(ComponentPath(component));
  else
    SetText(QString());
}
