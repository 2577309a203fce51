#include "docs/component/DocsComponent.h"

#include <QMetaMethod>

#include "objects/Exceptions.h"
#include "objects/Filer.h"
#include "docs/richtext/RichTextReader.h"

namespace {

// The class a method's parameter takes when it is an object pointer; none otherwise.
const QMetaObject* ObjectParameter(const QMetaMethod& method, int index) {
  const QMetaType type = method.parameterMetaType(index);
  if (!(type.flags() & QMetaType::PointerToQObject)) return nullptr;
  return type.metaObject() ? type.metaObject() : &QObject::staticMetaObject;
}

// Calls `handler(sender, doc)`. A handler whose parameters do not take these raises
// EInvalidCast; one whose object is no longer of its class (a form going away while it destroys
// its components) is not called.
void CallDocEvent(const TDocEvent& handler, QObject* sender, TDoc* doc) {
  const TMethodCode code = handler.Code;
  if (!handler.Data || !code || code.index < code.cls->methodOffset() ||
      code.index >= code.cls->methodCount())
    Classes::RaiseInvalidCast();
  if (!handler.Data->metaObject()->inherits(code.cls)) return;
  const QMetaMethod method = code.cls->method(code.index);
  const QMetaObject* takes_sender =
      method.parameterCount() == 2 ? ObjectParameter(method, 0) : nullptr;
  const QMetaObject* takes_doc =
      method.parameterCount() == 2 ? ObjectParameter(method, 1) : nullptr;
  if (!takes_sender || !takes_doc || !sender->metaObject()->inherits(takes_sender) ||
      (doc && !doc->metaObject()->inherits(takes_doc)))
    Classes::RaiseInvalidCast();
  void* sender_argument = sender;
  void* doc_argument = doc;
  method.invoke(handler.Data, Qt::DirectConnection,
                QGenericArgument(method.parameterMetaType(0).name(), &sender_argument),
                QGenericArgument(method.parameterMetaType(1).name(), &doc_argument));
}

// Replaces the view's content with the page's text, read from the start of its buffer.
void LoadPage(QTextEdit& view, TDoc* doc) { LoadRichText(view, doc->TextAsStream()->readAll()); }

// Whether `node` is `ancestor` or lies below it.
bool IsWithin(const QTreeWidgetItem* node, const QTreeWidgetItem* ancestor) {
  for (; node; node = node->parent())
    if (node == ancestor) return true;
  return false;
}

// An attached designer is told it has no component and loses its reference; a new one takes a
// reference and is told its component.
template <class Designer>
void Attach(Designer*& attached, Designer* designer, TDocs* docs) {
  if (designer == attached) return;
  if (Designer* old = attached) {
    old->SetDocs(nullptr);
    old->_Release();
  }
  attached = designer;
  if (designer) {
    designer->_AddRef();
    designer->SetDocs(docs);
  }
}

bool HasSteps(const TCustomMacro* macro) { return macro && macro->Count() > 0; }

}  // namespace

TDoc* DocOfNode(const QTreeWidgetItem* node) {
  return node ? qobject_cast<TDoc*>(node->data(0, kDocNodeRole).value<QObject*>()) : nullptr;
}

TDocs::TDocs(QObject* owner) : TComponent(owner) { list_ = std::make_unique<TDocList>(this); }

TDocs::~TDocs() {
  SetRTFDesigner(nullptr);
  SetDocsDesigner(nullptr);
  // The pages go while the list is still reachable, so each deletion is reported as usual.
  if (list_) list_->Clear();
  list_.reset();
}

void TDocs::SetDocList(TDocList* list) {
  if (!list_ || list == list_.get()) return;
  if (list)
    list->AssignTo(list_.get());
  else
    list_->Clear();
}

void TDocs::SetSelIndex(int index) {
  if (!list_ || index == SelIndex()) return;
  list_->SetSelIndex(index);
}

QObject* TDocs::GetOwnerForm() const {
  QObject* owner = Owner();
  return Classes::IsForm(owner) ? owner : nullptr;
}

void TDocs::Raise(const TDocEvent& event, TDoc* doc) {
  if (event) CallDocEvent(event, this, doc);
}

// ---- What the list reports ------------------------------------------------------------------

void TDocs::DocInserted(TDoc* parent, TDoc* doc) {
  if (tree_ && (force_visible_ || doc->Visible())) {
    QTreeWidgetItem* node =
        parent && parent->Node() ? new QTreeWidgetItem(parent->Node()) : new QTreeWidgetItem(tree_);
    node->setText(0, doc->Title());
    node->setData(0, kDocNodeRole, QVariant::fromValue<QObject*>(doc));
    doc->SetNode(node);
    tree_->viewport()->update();
  }
  if (rtf_designer_) rtf_designer_->DocInserted(doc);
  if (!Designing()) Raise(on_get_data_, doc);
}

void TDocs::DocChanged(TDoc* doc) {
  if (doc->IsSelected() && rich_edit_ && !Designing()) LoadPage(*rich_edit_, doc);
  if (QTreeWidgetItem* node = doc->Node()) {
    if (force_visible_ || doc->Visible()) {
      node->setText(0, doc->Title());
      node->setData(0, kImageIndexRole, doc->ImageIndex());
      node->setData(0, kStateIndexRole, doc->StateIndex());
    } else {
      DeleteNode(node);
    }
  }
  if (rtf_designer_) rtf_designer_->DocChanged(doc);
  if (!Designing()) Raise(on_change_, doc);
}

void TDocs::DocDeleted(TDoc* doc) {
  if (QTreeWidgetItem* node = doc->Node()) {
    node->setData(0, kDocNodeRole, QVariant());
    DeleteNode(node);
  }
  if (rtf_designer_) rtf_designer_->DocDeleted(doc);
  Raise(on_deletion_, doc);
}

void TDocs::DocSelected(TDoc* doc) {
  if (doc && doc->IsSelected()) {
    if (rich_edit_ && !Designing()) LoadPage(*rich_edit_, doc);
    SelectNode(doc->Node());
    if (rtf_designer_) rtf_designer_->DocSelected(doc);
  } else if (doc && doc->Node()) {
    doc->Node()->setSelected(false);
  }
  Raise(on_selection_, doc);
}

// ---- Views ------------------------------------------------------------------------------------

void TDocs::SelectNode(QTreeWidgetItem* node) {
  if (!tree_) return;
  // The tree shows one selection, the current page's: every other node is deselected.
  for (QTreeWidgetItem* other : tree_->selectedItems())
    if (other != node) other->setSelected(false);
  if (node && !node->isSelected()) node->setSelected(true);
}

void TDocs::DeleteNode(QTreeWidgetItem* node) {
  // Deleting a node deletes the nodes below it, so the pages they show must forget them too.
  if (list_)
    for (int i = 0; i < list_->Count(); ++i)
      if (TDoc* page = list_->Items(i); IsWithin(page->Node(), node)) page->SetNode(nullptr);
  delete node;
}

void TDocs::ForgetNodes() {
  if (list_)
    for (int i = 0; i < list_->Count(); ++i) list_->Items(i)->SetNode(nullptr);
}

void TDocs::AddDocNode(QTreeWidget* view, QTreeWidgetItem* parent, TDoc* doc) {
  if (!force_visible_ && !doc->Visible()) return;
  QTreeWidgetItem* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(view);
  node->setText(0, doc->Title());
  node->setData(0, kDocNodeRole, QVariant::fromValue<QObject*>(doc));
  node->setData(0, kImageIndexRole, doc->ImageIndex());
  node->setData(0, kStateIndexRole, doc->StateIndex());
  doc->SetNode(node);
  for (TDoc* child = doc->FirstChild(); child; child = doc->NextChild(child))
    AddDocNode(view, node, child);
}

void TDocs::SetDocDisplay(QTreeWidget* view) {
  if (view == tree_) return;
  if (tree_) Classes::RemoveFreeNotification(tree_, this);
  // Pages of a subtree left out keep no node of an earlier view.
  ForgetNodes();
  if (view) {
    Classes::FreeNotification(view, this);
    view->clear();
    if (Count() > 0) {
      view->setUpdatesEnabled(false);
      struct EndUpdate {
        QTreeWidget* view;
        ~EndUpdate() { view->setUpdatesEnabled(true); }
      } end_update{view};
      for (TDoc* doc = list_->Items(0); doc; doc = doc->NextSibling())
        AddDocNode(view, nullptr, doc);
    }
  }
  tree_ = view;
  if (TDoc* selected = list_ ? list_->SelectedDoc() : nullptr) SelectNode(selected->Node());
}

void TDocs::SetRichEdit(QTextEdit* view) {
  if (view == rich_edit_) return;
  if (rich_edit_) Classes::RemoveFreeNotification(rich_edit_, this);
  if (view) {
    view->clear();
    Classes::FreeNotification(view, this);
    if (TDoc* selected = list_ ? list_->SelectedDoc() : nullptr) LoadPage(*view, selected);
  }
  rich_edit_ = view;
}

void TDocs::Notification(QObject* component, TOperation operation) {
  if (operation == TOperation::opRemove && component) {
    // The view is going: only the references to it are dropped, it is not touched.
    if (component == tree_) {
      ForgetNodes();
      tree_ = nullptr;
    }
    if (component == rich_edit_) rich_edit_ = nullptr;
  }
  TComponent::Notification(component, operation);
}

// ---- Navigation -------------------------------------------------------------------------------

void TDocs::Back() {
  TDoc* selected = list_ ? list_->SelectedDoc() : nullptr;
  if (selected && HasSteps(selected->MacroBack()))
    selected->MacroBack()->Run();
  else if (up_when_back_)
    list_->GoUp();
  else if (list_ && !list_->History().isEmpty())
    list_->GoBack();
}

void TDocs::RunOrGo(TCustomMacro* (TDoc::*macro)() const, void (TDocList::*go)()) {
  TDoc* selected = list_ ? list_->SelectedDoc() : nullptr;
  if (!selected) return;
  if (HasSteps((selected->*macro)()))
    (selected->*macro)()->Run();
  else
    (list_.get()->*go)();
}

void TDocs::Demo() { RunOrGo(&TDoc::MacroDemo, &TDocList::GoDown); }
void TDocs::Next() { RunOrGo(&TDoc::MacroNext, &TDocList::GoNext); }
void TDocs::Prev() { RunOrGo(&TDoc::MacroPrev, &TDocList::GoPrev); }

// ---- Designers and storing --------------------------------------------------------------------

void TDocs::SetRTFDesigner(IRTFDesigner* designer) { Attach(rtf_designer_, designer, this); }

void TDocs::SetDocsDesigner(IDocsDesigner* designer) { Attach(docs_designer_, designer, this); }

void TDocs::DefineProperties(TFiler& filer) {
  TComponent::DefineProperties(filer);
  DefineDocListProperties(
      filer, list_.get(), [this] { return SelIndex(); }, [this](int index) { SetSelIndex(index); });
}

TDocsCompCont::TDocsCompCont(QObject* form) : TDocs(nullptr) {
  if (form && !Classes::IsForm(form)) Classes::RaiseInvalidCast();
  form_of_owner_ = form;
}
