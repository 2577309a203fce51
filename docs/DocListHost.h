#pragma once

#include <QPointer>
#include <memory>

#include "docs/Docs.h"
#include "objects/Component.h"

// A bare owner of a document list: no owner component, a form (or none) it answers, notices it
// ignores. The list's text form streams through one, under the class name of the document
// component's internal variant (TDocsCompCont); tools and tests use one where no document
// component is needed. It reads and writes what that component stores: its published Tag,
// ForceVisible and UpWhenBack (Count and SelIndex are not stored), then "List" and "Selected".
class TDocListHost : public TComponent, public IDocListOwner {
  Q_OBJECT
  Q_INTERFACES(IInterface IOwnerObject IDocListOwner)
  Q_CLASSINFO("StreamClass", "TDocsCompCont")
  Q_PROPERTY(int Count READ Count WRITE SetCount STORED false)
  Q_PROPERTY(bool ForceVisible READ ForceVisible WRITE SetForceVisible)
  Q_PROPERTY(int SelIndex READ SelIndex WRITE SetSelIndex STORED false)
  Q_PROPERTY(bool UpWhenBack READ UpWhenBack WRITE SetUpWhenBack)
  Q_CLASSINFO("Default.ForceVisible", "False")
  Q_CLASSINFO("Default.UpWhenBack", "False")

 public:
  // Raises EInvalidCast "Invalid class typecast" for a `form` that is not a form.
  explicit TDocListHost(QObject* form);
  ~TDocListHost() override;

  TDocList* DocList() const { return list_.get(); }
  int Count() const { return list_->Count(); }
  void SetCount(int) {}
  int SelIndex() const { return list_->SelIndex(); }
  void SetSelIndex(int index) { list_->SetSelIndex(index); }
  bool ForceVisible() const { return force_visible_; }
  void SetForceVisible(bool value) { force_visible_ = value; }
  bool UpWhenBack() const { return up_when_back_; }
  void SetUpWhenBack(bool value) { up_when_back_ = value; }

  QObject* GetSelf() const override { return const_cast<TDocListHost*>(this); }
  QObject* GetOwnerForm() const override { return form_; }
  QObject* GetOwner() const override { return Owner(); }
  IOwnerObject* GetOwnerObject() const override { return OwnerObjectOf(Owner()); }
  void DocInserted(TDoc*, TDoc*) override {}
  void DocChanged(TDoc*) override {}
  void DocDeleted(TDoc*) override {}
  void DocSelected(TDoc*) override {}

  void DefineProperties(TFiler& filer) override;

 private:
  QPointer<QObject> form_;
  bool force_visible_ = false;
  bool up_when_back_ = false;
  std::unique_ptr<TDocList> list_;
};
