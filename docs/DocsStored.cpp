// The stored form of a document list: one TDocCollectionItem per page, written and read as the
// collection value of the component's "List", and the selected index as "Selected".
#include "docs/Docs.h"
#include "objects/Filer.h"
#include "objects/MessageSink.h"

void TDocCollectionItem::Assign(TPersistent* source) {
  auto* doc = qobject_cast<TDoc*>(source);
  if (!doc) {
    TCollectionItem::Assign(source);
    return;
  }
  title_ = doc->Title();
  tag_ = doc->Tag();
  // The collection is flat, so this number alone carries the tree. Levels 0, 1, 1, 0 make the
  // second and third pages children of the first.
  level_ = doc->Level();
  rtf_ = doc->RTFText();
  macro_back_.Assign(doc->MacroBack());
  macro_demo_.Assign(doc->MacroDemo());
  macro_next_.Assign(doc->MacroNext());
  macro_prev_.Assign(doc->MacroPrev());
  visible_ = doc->Visible();
  image_index_ = doc->ImageIndex();
  state_index_ = doc->StateIndex();
}

void TDocCollectionItem::AssignTo(TPersistent* dest) {
  auto* doc = qobject_cast<TDoc*>(dest);
  if (!doc) {
    TCollectionItem::AssignTo(dest);
    return;
  }
  doc->SetTitle(title_);
  doc->SetTag(tag_);
  doc->SetRTFText(rtf_);
  // The macros are filled in place: the page keeps its own macro objects and the item keeps its
  // copies.
  doc->MacroBack()->Assign(&macro_back_);
  doc->MacroDemo()->Assign(&macro_demo_);
  doc->MacroNext()->Assign(&macro_next_);
  doc->MacroPrev()->Assign(&macro_prev_);
  doc->SetVisible(visible_);
  doc->SetImageIndex(image_index_);
  doc->SetStateIndex(state_index_);
}

QString TDocCollectionItem::GetDisplayName() const {
  return title_.isEmpty() ? TCollectionItem::GetDisplayName() : title_;
}

void TDocList::ReadList(TReader& reader) {
  if (reader.NextValue() != TValueType::vaCollection) return;
  Clear();
  TDocCollection stored;
  try {
    // The whole collection is read before the first page is added. A failure here therefore leaves
    // the list empty, as Clear has already run, while a failure in the loop keeps the pages added
    // so far.
    reader.ReadCollection(&stored);
    for (int i = 0; i < stored.Count(); ++i) {
      TDocCollectionItem* item = stored.Items(i);
      // AddDoc must come first, since it alone applies the level, held to at most the previous
      // page's plus 1: stored levels 0, 3 become 0, 1. The owner thus hears of the insertion
      // before the page has its stored title.
      item->AssignTo(AddDoc(item->Level()));
    }
  } catch (const Exception& e) {
    Classes::ShowMessage(e.Message());
  }
}

void TDocList::WriteList(TWriter& writer) {
  TDocCollection stored;
  try {
    for (int i = 0; i < Count(); ++i) stored.Add()->Assign(Items(i));
    writer.WriteCollection(&stored);
  } catch (const Exception&) {
    Classes::ShowMessage(QStringLiteral("Could not write DocList resource."));
    // The stored form stays well formed: the property holds an empty list.
    if (!writer.Value()) {
      TDocCollection empty;
      writer.WriteCollection(&empty);
    }
  }
}

void DefineDocListProperties(TFiler& filer, TDocList* list, std::function<int()> sel_index,
                             std::function<void(int)> set_sel_index) {
  filer.DefineProperty(
      "List",
      [list](TReader& reader) {
        if (!list) throw EDocList(QStringLiteral("No doclist."));
        list->ReadList(reader);
      },
      [list](TWriter& writer) {
        if (list) list->WriteList(writer);
      },
      true);
  // The index is taken once, when the properties are defined, so the writer and the test for
  // storing it agree.
  const int selected = sel_index();
  // "Selected" follows "List" because its index needs the pages in place: SetSelIndex deselects
  // when no page stands there.
  filer.DefineProperty(
      "Selected", [set_sel_index](TReader& reader) { set_sel_index(reader.ReadInteger()); },
      [selected](TWriter& writer) { writer.WriteInteger(selected); }, selected != -1);
}
