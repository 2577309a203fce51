/*
 * Keeps the pages of a document in one flat, ordered vector, where an entry's leading tabs give
 * the page its depth, and works out the tree by scanning neighbouring entries. A page holds its
 * own content but reaches its title and position through the list. Its value setters end in
 * Changed, which passes the news up to the component owning the list. Selecting runs through
 * SetSelected into Select, which feeds the history; deletion runs through Delete into Remove,
 * which destroys the page. Handlers of these notices may alter the list, so positions are looked
 * up afresh.
 */
#include "docs/Docs.h"

void TRTFStream::SetDataString(const QByteArray& bytes) {
  // QBuffer::setData() does nothing on an open device, and this stream is opened in its
  // constructor, so the bytes go in through buffer(). Without the seek the old position would
  // remain.
  buffer() = bytes;
  seek(0);
}

// ---- TDoc -------------------------------------------------------------------------------------

TDoc::TDoc(TDocList* list)
    : TOwnedObject(list),
      text_(std::make_unique<TRTFStream>()),
      macro_next_(std::make_unique<TMacro>(this)),
      macro_back_(std::make_unique<TMacro>(this)),
      macro_demo_(std::make_unique<TMacro>(this)),
      macro_prev_(std::make_unique<TMacro>(this)) {
  // Goes through Changed, so the owner hears of a page whose Index() is still -1; the two indexes
  // below are assigned directly and add no further notices.
  SetVisible(true);  // reported while the page has no entry yet
  image_index_ = -1;
  state_index_ = -1;
}

TDoc::~TDoc() = default;

TDocList* TDoc::OwnerList() const { return qobject_cast<TDocList*>(GetOwner()); }

qint32 TDoc::LastListIndex() const {
  const TDocList* list = OwnerList();
  return list ? list->Count() - 1 : -1;
}

void TDoc::GoInList(qint32 direction) {
  TDocList* list = OwnerList();
  if (!list) return;
  switch (direction) {
    case diUpNext:
      list->GoUpNext();
      break;
    case diUp:
      list->GoUp();
      break;
    case diDown:
      list->GoDown();
      break;
    case diNext:
      list->GoNext();
      break;
    case diPrev:
      list->GoPrev();
      break;
    case diBack:
      list->GoBack();
      break;
    default:
      break;
  }
}

bool TDoc::SelectInList(qint32 index) {
  TDocList* list = OwnerList();
  TDoc* page = list ? list->Items(index) : nullptr;
  if (!page) return false;
  page->SetSelected(true);
  return true;
}

int TDoc::Index() const {
  const TDocList* list = OwnerList();
  return list ? list->IndexOf(this) : -1;
}

int TDoc::Level() const {
  const int index = Index();
  return index < 0 ? -1 : OwnerList()->LevelAt(index);
}

QString TDoc::Title() const {
  const int index = Index();
  if (index < 0) return QString();
  const QString& entry = OwnerList()->entries_[index].text;
  QString title = entry.mid(OwnerList()->LevelAt(index));
  const qsizetype nul = title.indexOf(QChar(0));
  return nul < 0 ? title : title.left(nul);
}

void TDoc::SetTitle(const QString& title) {
  QString cleaned = title;
  // LevelAt counts leading tabs, so a title starting with one would push the page deeper: "\tA" on
  // a level 1 page would read as level 2.
  cleaned.replace(QLatin1Char('\t'), QLatin1Char(' '));
  const int index = Index();
  if (index >= 0) OwnerList()->entries_[index].text = QString(Level(), QLatin1Char('\t')) + cleaned;
  Changed();
}

void TDoc::SetRTFText(const QByteArray& text) {
  text_->SetDataString(text);
  Changed();
}

QIODevice* TDoc::TextAsStream() {
  text_->seek(0);
  return text_.get();
}

void TDoc::SetTextAsStream(QIODevice* stream) {
  // Reading into a separate array first lets the page's own buffer be passed as the source. A
  // stream that cannot be moved to 0 leaves the text empty.
  QByteArray bytes;
  if (stream && stream->seek(0)) bytes = stream->readAll();
  text_->SetDataString(bytes);
  Changed();
}

void TDoc::SetTag(int tag) {
  tag_ = tag;
  Changed();
}

void TDoc::SetVisible(bool visible) {
  visible_ = visible;
  Changed();
}

void TDoc::SetImageIndex(int index) {
  image_index_ = index;
  Changed();
}

void TDoc::SetStateIndex(int index) {
  state_index_ = index;
  Changed();
}

bool TDoc::IsSelected() const {
  const TDocList* list = OwnerList();
  return list && list->selected_ == this;
}

void TDoc::SetSelected(bool selected) {
  TDocList* list = OwnerList();
  if (!list || selected == IsSelected()) return;
  if (selected) {
    list->Select(this);
    return;
  }
  // Cleared before the notice, so a handler asking IsSelected() gets false. A deselected page is
  // not added to the history.
  list->selected_ = nullptr;
  if (IDocListOwner* docs = list->OwnerDocs()) docs->DocSelected(this);
}

TDoc* TDoc::Parent() const {
  const int index = Index();
  const int level = Level();
  if (level <= 0 || index <= 0) return nullptr;
  const TDocList* list = OwnerList();
  // The nearest earlier entry with a smaller level is the parent. With levels 0, 1, 2, 1 the
  // search from index 3 passes indexes 2 and 1 and stops at index 0.
  for (int i = index - 1; i >= 0; --i)
    if (list->LevelAt(i) < level) return list->Items(i);
  return nullptr;
}

TDoc* TDoc::FirstChild() const {
  const int index = Index();
  if (index < 0) return nullptr;
  const TDocList* list = OwnerList();
  return index + 1 < list->Count() && list->LevelAt(index + 1) > Level() ? list->Items(index + 1)
                                                                         : nullptr;
}

TDoc* TDoc::NextSibling() const {
  const int index = Index();
  if (index < 0) return nullptr;
  const TDocList* list = OwnerList();
  const int level = Level();
  // Deeper entries belong to this page's subtree and are skipped; a shallower one ends the search.
  // With levels 0, 1, 2, 1, 0 index 1 finds index 3, and index 3 finds none.
  for (int i = index + 1; i < list->Count(); ++i) {
    const int other = list->LevelAt(i);
    if (other == level) return list->Items(i);
    if (other < level) return nullptr;
  }
  return nullptr;
}

TDoc* TDoc::PrevSibling() const {
  const int index = Index();
  if (index < 0) return nullptr;
  const TDocList* list = OwnerList();
  const int level = Level();
  for (int i = index - 1; i >= 0; --i) {
    const int other = list->LevelAt(i);
    if (other == level) return list->Items(i);
    if (other < level) return nullptr;
  }
  return nullptr;
}

TDoc* TDoc::NextChild(TDoc* child) const {
  if (!child || !OwnerList() || child->Parent() != this) return nullptr;
  return child->NextSibling();
}

void TDoc::Changed() {
  if (TDocList* list = OwnerList())
    if (IDocListOwner* docs = list->OwnerDocs()) docs->DocChanged(this);
}

void TDoc::Delete() {
  TDocList* list = OwnerList();
  // The flag stops a handler of this page's own deletion notice from starting the deletion again.
  if (!list || deleting_ || Index() < 0) return;
  deleting_ = true;
  // FirstChild is asked again each round because a deleted child takes its entry out of the list.
  // A child already going would return from Delete at once, so without the break the loop would
  // not end.
  while (TDoc* child = FirstChild()) {
    if (child->deleting_) break;  // a handler deleting pages while this one goes
    child->Delete();
  }
  // Destroys this object once its entry is found, so no member may be touched afterwards.
  list->Remove(this);
}

void TDoc::Assign(TPersistent* source) {
  auto* doc = qobject_cast<TDoc*>(source);
  if (!doc) {
    TOwnedObject::Assign(source);
    return;
  }
  // The level is not copied: SetTitle keeps the tabs of this page's own entry. Each setter reports
  // separately, so handlers can see a partly copied page.
  SetTitle(doc->Title());
  SetTag(doc->Tag());
  SetRTFText(doc->RTFText());
  macro_back_->Assign(doc->MacroBack());
  macro_demo_->Assign(doc->MacroDemo());
  macro_next_->Assign(doc->MacroNext());
  macro_prev_->Assign(doc->MacroPrev());
  SetVisible(doc->Visible());
  SetImageIndex(doc->ImageIndex());
  SetStateIndex(doc->StateIndex());
}

QString TDoc::GetNamePath() const {
  const TDocList* list = OwnerList();
  if (!list) return QStringLiteral("Doc");
  return QStringLiteral("%1[%2]").arg(list->GetNamePath()).arg(Index());
}

// ---- TDocList ---------------------------------------------------------------------------------

TDocList::TDocList(IOwnerObject* owner) : TOwnedObject(owner ? owner->GetSelf() : nullptr) {
  lines_.OnChange = [this] { SetLines(&lines_); };
}

TDocList::~TDocList() {
  // Detached first so that no change of the buffer can start reading into a list being torn down.
  // Clear then gives the owner its notices, which destroying the vector alone would not.
  lines_.OnChange = nullptr;
  Clear();
}

TDoc* TDocList::Items(int index) const {
  return index >= 0 && index < Count() ? entries_[index].doc.get() : nullptr;
}

IDocListOwner* TDocList::OwnerDocs() const { return qobject_cast<IDocListOwner*>(GetOwner()); }

int TDocList::IndexOf(const TDoc* doc) const {
  for (int i = 0; i < Count(); ++i)
    if (entries_[i].doc.get() == doc) return i;
  return -1;
}

int TDocList::LevelAt(int index) const {
  const QString& entry = entries_[index].text;
  int level = 0;
  while (level < entry.size() && entry[level] == QLatin1Char('\t')) ++level;
  return level;
}

TDoc* TDocList::InsertDoc(int index, int level) {
  if (index < 0 || index > Count()) return nullptr;
  if (index == 0)
    level = 0;
  else
    level = std::min(level, LevelAt(index - 1) + 1);
  // After a page at level 1, a request for level 5 gives min(5, 2) = 2, and a request for -3 gives
  // 0.
  level = std::max(level, 0);
  std::unique_ptr<TDoc> doc(new TDoc(this));
  TDoc* page = doc.get();
  // A handler of the page's creation may have changed the list: the index is checked again.
  index = std::min(index, Count());
  entries_.insert(entries_.begin() + index,
                  Entry{QString(level, QLatin1Char('\t')), std::move(doc)});
  return page;
}

TDoc* TDocList::AddDoc(int level) {
  TDoc* page = InsertDoc(Count(), level);
  if (!page) throw EDocList(QStringLiteral("Could not insert an item at level %1.").arg(level));
  // Sent once the entry exists, so a handler can already read the page's index, level and parent.
  if (IDocListOwner* docs = OwnerDocs())
    docs->DocInserted(level == 0 ? nullptr : page->Parent(), page);
  return page;
}

void TDocList::Remove(TDoc* doc) {
  if (IDocListOwner* docs = OwnerDocs()) docs->DocDeleted(doc);
  // Done after the notice, because its handler may still have selected the page. A page can stand
  // in the history several times, hence removeAll.
  history_.removeAll(doc);
  // A deleted page never stays selected; its removal itself is not reported as a deselection.
  if (selected_ == doc) selected_ = nullptr;
  const int index = IndexOf(doc);
  if (index < 0) return;
  // Holding the page here lets its entry leave the vector first; the page is destroyed on return,
  // when the list is consistent again.
  std::unique_ptr<TDoc> gone = std::move(entries_[index].doc);
  entries_.erase(entries_.begin() + index);
}

void TDocList::Clear() {
  // Each Delete may remove a whole subtree and run handlers, so the search restarts from the front
  // instead of keeping an iterator.
  for (;;) {
    // The first page not already going (a handler may clear the list while a page goes).
    TDoc* first = nullptr;
    for (const Entry& entry : entries_)
      if (!entry.doc->deleting_) {
        first = entry.doc.get();
        break;
      }
    if (!first) break;
    first->Delete();
  }
  selected_ = nullptr;
  history_.clear();
}

void TDocList::AssignTo(TPersistent* dest) {
  auto* list = qobject_cast<TDocList*>(dest);
  if (!list) {
    TOwnedObject::AssignTo(dest);
    return;
  }
  // Clearing the destination would destroy the source pages.
  if (list == this) return;
  list->Clear();
  for (int i = 0; i < Count(); ++i) list->AddDoc(LevelAt(i))->Assign(Items(i));
  list->selected_ = list->Items(selected_ ? selected_->Index() : -1);
}

void TDocList::Select(TDoc* doc) {
  // The page being left is recorded unless it is already the last record. Selecting A, then B,
  // deselecting, then selecting A and C leaves the history as A alone.
  if (selected_ && selected_ != doc && (history_.isEmpty() || history_.last() != selected_))
    history_.append(selected_);
  selected_ = doc;
  if (IDocListOwner* docs = OwnerDocs()) docs->DocSelected(doc);
}

void TDocList::SetSelIndex(int index) {
  if (index == SelIndex()) return;
  if (TDoc* page = Items(index))
    page->SetSelected(true);
  else if (selected_)
    selected_->SetSelected(false);
}

void TDocList::GoBack() {
  if (history_.isEmpty()) return;
  TDoc* page = history_.takeLast();
  // With no selected page, Select records nothing, so going back from B to A does not put B into
  // the history.
  selected_ = nullptr;
  page->SetSelected(true);
}

void TDocList::GoNext() {
  TDoc* target = selected_ ? selected_->NextSibling() : Items(0);
  if (target) target->SetSelected(true);
}

void TDocList::GoPrev() {
  TDoc* target = selected_ ? selected_->PrevSibling() : Items(Count() - 1);
  if (target) target->SetSelected(true);
}

void TDocList::GoDown() {
  if (TDoc* target = selected_ ? selected_->FirstChild() : nullptr) target->SetSelected(true);
}

void TDocList::GoUp() {
  if (TDoc* target = selected_ ? selected_->Parent() : nullptr) target->SetSelected(true);
}

void TDocList::GoUpNext() {
  TDoc* parent = selected_ ? selected_->Parent() : nullptr;
  if (TDoc* target = parent ? parent->NextSibling() : nullptr) target->SetSelected(true);
}

QObject* TDocList::GetOwnerForm() const {
  if (IDocListOwner* docs = OwnerDocs()) return docs->GetOwnerForm();
  return TOwnedObject::GetOwnerForm();
}

QString TDocList::GetNamePath() const {
  IDocListOwner* docs = OwnerDocs();
  return docs ? docs->GetSelf()->objectName() + QStringLiteral(".DocList")
              : QStringLiteral("DocList");
}

QString TDocList::Audit() const {
  QStringList problems;
  for (int i = 0; i < Count(); ++i) {
    const int level = LevelAt(i);
    if (i == 0 && level != 0) problems << QStringLiteral("page 0 at level %1").arg(level);
    if (i > 0 && level > LevelAt(i - 1) + 1)
      problems << QStringLiteral("page %1 at level %2 after level %3")
                      .arg(i)
                      .arg(level)
                      .arg(LevelAt(i - 1));
    // Title() has already stripped the leading tabs that count as level, so this finds only tabs
    // further inside.
    if (Items(i)->Title().contains(QLatin1Char('\t')))
      problems << QStringLiteral("tab in title %1").arg(i);
    if (Items(i)->OwnerList() != this) problems << QStringLiteral("page %1 of another list").arg(i);
  }
  if (selected_ && IndexOf(selected_) < 0)
    problems << QStringLiteral("selected page not in the list");
  for (const TDoc* doc : history_)
    if (IndexOf(doc) < 0) problems << QStringLiteral("history page not in the list");
  return problems.join(QStringLiteral("; "));
}
