#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "docs/FilerSup.h"
#include "docs/Macro.h"
#include "objects/StringList.h"

class QIODevice;
class QTreeWidgetItem;
class TDoc;
class TDocList;
class TFiler;
class TReader;
class TWriter;

// The errors of the document list and the document component.
class EDocList : public Exception {
  using Exception::Exception;
};

// What a document list tells the component that owns it; the component answers the form too.
class IDocListOwner : public IOwnerObject {
 public:
  // After a page was added; `parent` is none for a page added at level 0.
  virtual void DocInserted(TDoc* parent, TDoc* doc) = 0;
  // After any setter of a page, also while the page is being created.
  virtual void DocChanged(TDoc* doc) = 0;
  // Before a page goes; it is still in the list.
  virtual void DocDeleted(TDoc* doc) = 0;
  // After a page became the selected one, or the selected one stopped being selected.
  virtual void DocSelected(TDoc* doc) = 0;

 protected:
  ~IDocListOwner() = default;
};
#define IDocListOwner_iid "figuron.docs.IDocListOwner"
Q_DECLARE_INTERFACE(IDocListOwner, IDocListOwner_iid)

// A page's content: rich text as bytes, in an in-memory stream over a byte string.
class TRTFStream : public QBuffer {
  Q_OBJECT

 public:
  TRTFStream() { open(QIODevice::ReadWrite); }
  const QByteArray& DataString() const { return data(); }
  // Replaces the bytes and puts the position at 0.
  void SetDataString(const QByteArray& bytes);
};

// One rich-text page of a document list. Its title and level live in the page's entry in the
// list; every setter reports a change to the list's owner, whether the value changed or not.
class TDoc : public TOwnedObject, public IMacroPage {
  Q_OBJECT
  Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
  Q_PROPERTY(TCustomMacro* MacroBack READ MacroBack WRITE SetMacroBack)
  Q_PROPERTY(TCustomMacro* MacroDemo READ MacroDemo WRITE SetMacroDemo)
  Q_PROPERTY(TCustomMacro* MacroNext READ MacroNext WRITE SetMacroNext)
  Q_PROPERTY(TCustomMacro* MacroPrev READ MacroPrev WRITE SetMacroPrev)
  Q_PROPERTY(int StateIndex READ StateIndex WRITE SetStateIndex)
  Q_PROPERTY(int Tag READ Tag WRITE SetTag)
  Q_PROPERTY(QString Title READ Title WRITE SetTitle)
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)

 public:
  ~TDoc() override;

  TDocList* OwnerList() const;
  // The page as its macros' steps see it.
  QObject* PageObject() override { return this; }
  bool InList() const override { return OwnerList() != nullptr; }
  qint32 LastListIndex() const override;
  void GoInList(qint32 direction) override;
  bool SelectInList(qint32 index) override;
  // Position in the list, found by identity; -1 without an entry.
  int Index() const;
  // Leading tabs of the entry; -1 without an entry.
  int Level() const;
  // The entry without its tabs, cut before a NUL character.
  QString Title() const;
  // Tabs become blanks; the level stays.
  void SetTitle(const QString& title);

  QByteArray RTFText() const { return text_->DataString(); }
  void SetRTFText(const QByteArray& text);
  // The text buffer, positioned at 0.
  QIODevice* TextAsStream();
  // Replaces the text by the whole of `stream`, read from its position 0 (none: empty).
  void SetTextAsStream(QIODevice* stream);

  int Tag() const { return tag_; }
  void SetTag(int tag);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  int ImageIndex() const { return image_index_; }
  void SetImageIndex(int index);
  int StateIndex() const { return state_index_; }
  void SetStateIndex(int index);

  TCustomMacro* MacroBack() const { return macro_back_.get(); }
  TCustomMacro* MacroDemo() const { return macro_demo_.get(); }
  TCustomMacro* MacroNext() const { return macro_next_.get(); }
  TCustomMacro* MacroPrev() const { return macro_prev_.get(); }
  // Copy the given macro into the page's own (no change is reported).
  void SetMacroBack(TCustomMacro* macro) { macro_back_->Assign(macro); }
  void SetMacroDemo(TCustomMacro* macro) { macro_demo_->Assign(macro); }
  void SetMacroNext(TCustomMacro* macro) { macro_next_->Assign(macro); }
  void SetMacroPrev(TCustomMacro* macro) { macro_prev_->Assign(macro); }

  // The tree node that shows the page; kept for the document component, never used here.
  QTreeWidgetItem* Node() const { return node_; }
  void SetNode(QTreeWidgetItem* node) { node_ = node; }

  bool IsSelected() const;
  void SetSelected(bool selected);

  // Tree relations, read off the levels of the entries around the page.
  TDoc* Parent() const;
  TDoc* FirstChild() const;
  TDoc* NextSibling() const;
  TDoc* PrevSibling() const;
  // The child after `child` when `child` is a child of this page; none otherwise.
  TDoc* NextChild(TDoc* child) const;

  // Tells the list's owner that the page changed.
  void Changed();
  // Deletes the page's descendants, then the page itself (the owner is told first).
  void Delete();

  // From a page: title, tag, text, the four macros, visibility, image and state index, each
  // through its setter. Other sources copy themselves here (a stored page does).
  void Assign(TPersistent* source) override;
  // "<list's name path>[<index>]", or "Doc" without a list.
  QString GetNamePath() const override;

 private:
  friend class TDocList;
  explicit TDoc(TDocList* list);

  QTreeWidgetItem* node_ = nullptr;
  std::unique_ptr<TRTFStream> text_;
  int tag_ = 0;
  std::unique_ptr<TMacro> macro_next_, macro_back_, macro_demo_, macro_prev_;
  bool visible_ = false;
  int image_index_ = 0;
  int state_index_ = 0;
  bool deleting_ = false;
};

// An ordered list of pages arranged as a tree by their levels, with one selected page and the
// history of earlier selections. It tells the component that owns it of every insertion, change,
// removal and selection. Keeps: the first page has level 0, each page's level is at most the
// previous page's plus 1 (for pages added at the end), no title holds a tab, and the selected
// page is a page of the list or none.
class TDocList : public TOwnedObject {
  Q_OBJECT

 public:
  // The list's owner is the object behind `owner` (none: a list of no component).
  explicit TDocList(IOwnerObject* owner);
  // Deletes every page; the owner hears of each.
  ~TDocList() override;

  int Count() const { return int(entries_.size()); }
  // The page at `index`; none outside the list.
  TDoc* Items(int index) const;
  TDoc* SelectedDoc() const { return selected_; }
  // Earlier selections, the most recent last.
  const QList<TDoc*>& History() const { return history_; }
  // The owner when it is a document component.
  IDocListOwner* OwnerDocs() const;

  // A new page at `index` (0 to Count; else none) at `level`, corrected to 0 at index 0, to at
  // most the previous page's level plus 1 elsewhere, and to 0 when negative. Sends no insertion
  // notice of its own.
  TDoc* InsertDoc(int index, int level);
  // InsertDoc at the end, then the insertion notice. Raises EDocList "Could not insert an item at
  // level <level>." when the page cannot be made.
  TDoc* AddDoc(int level);
  // Deletes every page (children before their parent, first to last), then forgets the
  // selection and the history.
  void Clear();

  // Into another list: its pages replaced by copies of these, its selection set to the copy of
  // this list's selected page without notice or history. Other destinations are refused.
  void AssignTo(TPersistent* dest) override;

  // Navigation; each selects its target (so the history grows) and does nothing without one.
  void GoBack();    // the most recent page of the history, taken off it
  void GoNext();    // the next sibling; the first page when none is selected
  void GoPrev();    // the previous sibling; the last page when none is selected
  void GoDown();    // the first child
  void GoUp();      // the parent
  void GoUpNext();  // the parent's next sibling

  // What a document component's selected index does: the index of the selected page (-1 for
  // none); setting it selects the page there, or deselects when there is none.
  int SelIndex() const { return selected_ ? selected_->Index() : -1; }
  void SetSelIndex(int index);

  // The stored "List": a collection with one stored page per page. Reading a value that is not a
  // collection changes nothing. Errors while reading are shown as a message and reading goes
  // on; pages built before stay. Errors while writing show "Could not write DocList resource."
  // and write an empty collection.
  void ReadList(TReader& reader);
  void WriteList(TWriter& writer);

  // The text form: an unnamed TDocsCompCont object holding "List" and "Selected". Reading
  // replaces pages and selection. Raises EParserError for text that is not well formed, EDocList
  // "Could not create an internal TDocs component." or "Could not read internal TDocs component
  // from stream." when it cannot be read.
  void WriteText(QIODevice& stream);
  QByteArray WriteText();
  void ReadText(QIODevice& stream);
  void ReadText(const QByteArray& text);
  // The name the text form's component resource is written under: "<component>_Res" or "Docs".
  QString ResourceName() const;

  // The text form as lines. Every change of the returned buffer reads the whole list again from
  // its text (use BeginUpdate and EndUpdate for several changes at once).
  TStringList* Lines();
  // Reads the list from the text of `value` (none: empty text).
  void SetLines(const TStringList* value);

  // What breaks the invariants above (pages added at the end), as text; empty when nothing does.
  // For tests and the fuzz target.
  QString Audit() const;

  // The owning component's form when there is one, else the owner chain's.
  QObject* GetOwnerForm() const override;
  // "<component>.DocList", or "DocList" without a component.
  QString GetNamePath() const override;

 private:
  friend class TDoc;
  struct Entry {
    QString text;  // Level tabs, then the title
    std::unique_ptr<TDoc> doc;
  };
  int IndexOf(const TDoc* doc) const;
  int LevelAt(int index) const;
  void Remove(TDoc* doc);
  void Select(TDoc* doc);

  std::vector<Entry> entries_;
  QList<TDoc*> history_;
  TStringList lines_;
  TDoc* selected_ = nullptr;
};

// The stored form of one page. Its published properties are written in this order, each only
// when it differs from the default: Title (''), ImageIndex (-1), Level (0), the four macros
// (always, an empty one as an empty collection), RTF (''), StateIndex (-1), Tag (0), Visible
// (True).
class TDocCollectionItem : public TCollectionItem {
  Q_OBJECT
  Q_PROPERTY(QString Title READ Title WRITE SetTitle)
  Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
  Q_PROPERTY(int Level READ Level WRITE SetLevel)
  Q_PROPERTY(TFilerMacro* MacroBack READ MacroBack)
  Q_PROPERTY(TFilerMacro* MacroDemo READ MacroDemo)
  Q_PROPERTY(TFilerMacro* MacroNext READ MacroNext)
  Q_PROPERTY(TFilerMacro* MacroPrev READ MacroPrev)
  Q_PROPERTY(QByteArray RTF READ RTF WRITE SetRTF)
  Q_PROPERTY(int StateIndex READ StateIndex WRITE SetStateIndex)
  Q_PROPERTY(int Tag READ Tag WRITE SetTag)
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_CLASSINFO("Default.ImageIndex", "-1")
  Q_CLASSINFO("Default.Level", "0")
  Q_CLASSINFO("Default.StateIndex", "-1")
  Q_CLASSINFO("Default.Tag", "0")
  Q_CLASSINFO("Default.Visible", "True")

 public:
  explicit TDocCollectionItem(TCollection* collection) : TCollectionItem(collection) {}

  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }
  int Level() const { return level_; }
  void SetLevel(int level) { level_ = level; }
  const QString& Title() const { return title_; }
  void SetTitle(const QString& title) { title_ = title; }
  const QByteArray& RTF() const { return rtf_; }
  void SetRTF(const QByteArray& rtf) { rtf_ = rtf; }
  TFilerMacro* MacroNext() { return &macro_next_; }
  TFilerMacro* MacroBack() { return &macro_back_; }
  TFilerMacro* MacroDemo() { return &macro_demo_; }
  TFilerMacro* MacroPrev() { return &macro_prev_; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  int StateIndex() const { return state_index_; }
  void SetStateIndex(int index) { state_index_ = index; }
  int ImageIndex() const { return image_index_; }
  void SetImageIndex(int index) { image_index_ = index; }

  // From a page: plain copies of its values, level included.
  void Assign(TPersistent* source) override;
  // Into a page: its setters, level excluded (the page has the level it was inserted at).
  void AssignTo(TPersistent* dest) override;

  QObject* GetOwner() const override { return nullptr; }
  QString GetNamePath() const override { return QStringLiteral("TDocCollectionItem"); }
  QString GetDisplayName() const override;

 private:
  int tag_ = 0;
  int level_ = 0;
  QString title_;
  QByteArray rtf_;
  TFilerMacro macro_next_, macro_back_, macro_demo_, macro_prev_;
  bool visible_ = true;
  int state_index_ = -1;
  int image_index_ = -1;
};

class TDocCollection : public TCollection {
  Q_OBJECT

 public:
  TDocCollection() : TCollection(&TCollection::Make<TDocCollectionItem>) {}
  TDocCollectionItem* Items(int index) const {
    return static_cast<TDocCollectionItem*>(TCollection::Items(index));
  }
  TDocCollectionItem* Add() { return static_cast<TDocCollectionItem*>(TCollection::Add()); }
};

// The stored properties of a document component, after its published ones: "List" (always; the
// stored list) and "Selected" (the selected index, when it is not -1). Reading "List" without a
// list raises EDocList "No doclist.".
void DefineDocListProperties(TFiler& filer, TDocList* list, std::function<int()> sel_index,
                             std::function<void(int)> set_sel_index);
