#pragma once

#include <QPointer>
#include <QTextEdit>
#include <QTreeWidget>
#include <memory>

#include "docs/Docs.h"
#include "objects/Component.h"
#include "objects/PublishedMethods.h"

class TDocs;

// A page event: a published method of the form that takes the sender and the page,
// `void Handler(QObject* Sender, TDoc* Doc)`.
using TDocEvent = TMethod;

// The tree node roles the component keeps a page's data and indexes in (QTreeWidget has no
// image list of its own; a view that wants images reads them from here).
inline constexpr int kDocNodeRole = Qt::UserRole;
inline constexpr int kImageIndexRole = Qt::UserRole + 1;
inline constexpr int kStateIndexRole = Qt::UserRole + 2;

// The page a tree node shows; none for a node without one.
TDoc* DocOfNode(const QTreeWidgetItem* node);

// A design-time editor of page texts. Only the operations the component calls are declared.
class IRTFDesigner : public IInterface {
 public:
  virtual void DocInserted(TDoc* doc) = 0;
  virtual void DocChanged(TDoc* doc) = 0;
  virtual void DocDeleted(TDoc* doc) = 0;
  virtual void DocSelected(TDoc* doc) = 0;
  virtual void SetDocs(TDocs* docs) = 0;

 protected:
  ~IRTFDesigner() = default;
};

// A design-time editor of the page list.
class IDocsDesigner : public IInterface {
 public:
  virtual void SetDocs(TDocs* docs) = 0;

 protected:
  ~IDocsDesigner() = default;
};

// The document component: owns a list of rich-text pages, shows the selected page in a bound
// read-only text view (RichEdit) and the page titles as a tree in a bound tree view (DocDisplay),
// raises the page events, navigates through the pages or runs their macros, and stores its pages
// with its form as "List" and "Selected".
//
// Order of notifications: an added page reports OnChange for each setter while it is made (its
// index then reads -1), then OnGetData once it is in the list; a selection reloads the view,
// selects the page's node, tells the designer, then raises OnSelection; removal deletes the node
// before OnDeletion. In the designing state there are no reloads on selection or change and no
// OnChange or OnGetData; OnSelection and OnDeletion still run.
class TDocs : public TComponent, public IDocListOwner {
  Q_OBJECT
  Q_INTERFACES(IInterface IOwnerObject IDocListOwner)
  Q_PROPERTY(int Count READ Count WRITE SetCount STORED false)
  Q_PROPERTY(QTreeWidget* DocDisplay READ DocDisplay WRITE SetDocDisplay)
  Q_PROPERTY(TDocList* DocList READ DocList WRITE SetDocList STORED false)
  Q_PROPERTY(bool ForceVisible READ ForceVisible WRITE SetForceVisible)
  Q_PROPERTY(QTextEdit* RichEdit READ RichEdit WRITE SetRichEdit)
  Q_PROPERTY(int SelIndex READ SelIndex WRITE SetSelIndex STORED false)
  Q_PROPERTY(bool UpWhenBack READ UpWhenBack WRITE SetUpWhenBack)
  Q_PROPERTY(TMethod OnChange READ OnChange WRITE SetOnChange)
  Q_PROPERTY(TMethod OnGetData READ OnGetData WRITE SetOnGetData)
  Q_PROPERTY(TMethod OnDeletion READ OnDeletion WRITE SetOnDeletion)
  Q_PROPERTY(TMethod OnSelection READ OnSelection WRITE SetOnSelection)
  Q_PROPERTY(TMethod OnUpdate READ OnUpdate WRITE SetOnUpdate)
  Q_CLASSINFO("Default.ForceVisible", "False")
  Q_CLASSINFO("Default.UpWhenBack", "False")

 public:
  explicit TDocs(QObject* owner);
  // Detaches the designers, then deletes every page (OnDeletion runs once for each).
  ~TDocs() override;

  // 0 without a list; writing it does nothing.
  int Count() const { return list_ ? list_->Count() : 0; }
  void SetCount(int) {}
  TDocList* DocList() const { return list_.get(); }
  // Copies `list` into the owned list; none empties it.
  void SetDocList(TDocList* list);

  // -1 when no page is selected. Writing the current index does nothing; an index without a
  // page deselects the selected page and leaves the view's text as it was.
  int SelIndex() const { return list_ ? list_->SelIndex() : -1; }
  void SetSelIndex(int index);

  QTreeWidget* DocDisplay() const { return tree_; }
  // Clears `view` and fills it with a node per shown page; none unbinds (the old view keeps its
  // nodes, the pages forget them).
  void SetDocDisplay(QTreeWidget* view);
  QTextEdit* RichEdit() const { return rich_edit_; }
  // Clears `view` and loads the selected page into it, also in the designing state; the view
  // bound before keeps its text.
  void SetRichEdit(QTextEdit* view);

  // Hidden pages get nodes too; takes effect when the tree view is bound anew.
  bool ForceVisible() const { return force_visible_; }
  void SetForceVisible(bool value) { force_visible_ = value; }
  // Back goes to the parent page instead of the history.
  bool UpWhenBack() const { return up_when_back_; }
  void SetUpWhenBack(bool value) { up_when_back_ = value; }

  TDocEvent OnChange() const { return on_change_; }
  void SetOnChange(TDocEvent event) { on_change_ = event; }
  TDocEvent OnGetData() const { return on_get_data_; }
  void SetOnGetData(TDocEvent event) { on_get_data_ = event; }
  TDocEvent OnDeletion() const { return on_deletion_; }
  void SetOnDeletion(TDocEvent event) { on_deletion_ = event; }
  TDocEvent OnSelection() const { return on_selection_; }
  void SetOnSelection(TDocEvent event) { on_selection_ = event; }
  // Kept and stored; nothing raises it.
  TMethod OnUpdate() const { return on_update_; }
  void SetOnUpdate(TMethod event) { on_update_ = event; }

  // Each runs the selected page's macro of that name when it has a step, else moves: Back to the
  // parent (UpWhenBack) or the previous selection, Demo to the first child, Next and Prev to
  // the siblings. Demo, Next and Prev do nothing without a selected page.
  void Back();
  void Demo();
  void Next();
  void Prev();

  IRTFDesigner* RTFDesigner() const { return rtf_designer_; }
  void SetRTFDesigner(IRTFDesigner* designer);
  IDocsDesigner* DocsDesigner() const { return docs_designer_; }
  void SetDocsDesigner(IDocsDesigner* designer);

  // The owner when it is a form.
  QObject* GetOwnerForm() const override;
  QObject* GetSelf() const override { return const_cast<TDocs*>(this); }
  QObject* GetOwner() const override { return Owner(); }
  IOwnerObject* GetOwnerObject() const override { return OwnerObjectOf(Owner()); }

  void DocInserted(TDoc* parent, TDoc* doc) override;
  void DocChanged(TDoc* doc) override;
  void DocDeleted(TDoc* doc) override;
  void DocSelected(TDoc* doc) override;

  void Notification(QObject* component, TOperation operation) override;
  // The design position, then "List" and "Selected".
  void DefineProperties(TFiler& filer) override;

 private:
  bool Designing() const { return Classes::IsDesigning(this); }
  void Raise(const TDocEvent& event, TDoc* doc);
  // Runs the selected page's `macro` when it has a step, else moves the list with `go`.
  void RunOrGo(TCustomMacro* (TDoc::*macro)() const, void (TDocList::*go)());
  void AddDocNode(QTreeWidget* view, QTreeWidgetItem* parent, TDoc* doc);
  // Selects `node` in the bound tree and deselects every other node.
  void SelectNode(QTreeWidgetItem* node);
  // Deletes the node with its children; every page shown below it forgets its node.
  void DeleteNode(QTreeWidgetItem* node);
  void ForgetNodes();

  // Bound views; the removal notice unbinds a view that goes, before it can be reached again.
  QTreeWidget* tree_ = nullptr;
  std::unique_ptr<TDocList> list_;
  TDocEvent on_change_, on_get_data_, on_deletion_, on_selection_;
  TMethod on_update_;
  QTextEdit* rich_edit_ = nullptr;
  bool force_visible_ = false;
  IRTFDesigner* rtf_designer_ = nullptr;
  IDocsDesigner* docs_designer_ = nullptr;
  bool up_when_back_ = false;
};

// The document component without an owner component, answering a form of its own choice.
class TDocsCompCont : public TDocs {
  Q_OBJECT

 public:
  // Raises EInvalidCast "Invalid class typecast" for a `form` that is not a form.
  explicit TDocsCompCont(QObject* form);

  QObject* GetOwnerForm() const override { return form_of_owner_; }

 private:
  QPointer<QObject> form_of_owner_;
};
