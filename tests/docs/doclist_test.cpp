/*
 * Tests a list of pages whose order and levels form a tree, and the component that hears about its
 * changes. Typically a case builds pages through RecordingDocs from title and level pairs, acts on
 * the list, and compares text: the outline, the selection history or the log of notices. Because
 * the log is shared by the building steps and the step under test, cases clear it in between when
 * they compare only the latter. Lists made with a null owner check the same rules with no
 * component attached.
 */
#include <gtest/gtest.h>
#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "docs/Docs.h"
#include "objects/Component.h"
#include "tests/docs/DocsTesting.h"

namespace {

using docstest::Label;
using docstest::Raised;
using docstest::RecordingDocs;

// Q_INTERFACES makes the TCustomForm base visible to qobject_cast. Without it a plain QObject
// pointer to this object could not be recognised as a form by such a cast.
class TDocsTestForm : public QObject, public TCustomForm {
  Q_OBJECT
  Q_INTERFACES(TCustomForm)
};

// ---- Entries ----------------------------------------------------------------------------------

TEST(DocEntries, TitlesLoseTheirTabsStopAtNulAndKeepTheLevel) {
  // The third title is built with an explicit length of 5, which carries the NUL into the QString.
  // Without the length the conversion would stop at the NUL and the case would prove nothing. Each
  // tab becomes one space, so two leading tabs give two spaces.
  struct Case {
    QString title;
    QString expected;
  } cases[] = {
      {QStringLiteral("a\tb"), QStringLiteral("a b")},
      {QStringLiteral("\t\tx"), QStringLiteral("  x")},
      {QString::fromUtf16(u"ab\0cd", 5), QStringLiteral("ab")},
      {QString(), QString()},
  };
  RecordingDocs docs;
  docs.Build({{"A", 0}, {"B", 1}, {"C", 2}});
  // Index 2 is C, at level 2, so a title setter that disturbed the level would show up.
  TDoc* deep = docs.DocList()->Items(2);
  for (const Case& c : cases) {
    // The same page takes all titles in turn, so the null title at the end must also wipe out the
    // "ab" left by the case before it.
    deep->SetTitle(c.title);
    EXPECT_EQ(deep->Title(), c.expected) << c.title.toStdString();
    EXPECT_EQ(deep->Level(), 2) << c.title.toStdString();
  }
}

// A new page may be at most one level deeper than the page before it, and never below 0. After a
// page at level 0 a request for 5 gives 1; the first page gets 0 whatever is asked. Inserting at
// index 0 counts as having no page before it, so {0, 1} in front of levels 0 1 gives 0 0 1.
TEST(DocInsertion, LevelsAreCorrectedToKeepTheTree) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> inserts;  // (index, level); index -1: AddDoc
    const char* levels;
  } cases[] = {
      {"first page at level 3", {{0, 3}}, "0"},
      {"too deep after level 0", {{-1, 0}, {-1, 5}}, "0 1"},
      {"negative level", {{-1, -2}}, "0"},
      {"one deeper at a time", {{-1, 0}, {-1, 1}, {-1, 2}, {-1, 9}}, "0 1 2 3"},
      {"back to the top and down again", {{-1, 0}, {-1, 1}, {-1, 0}, {-1, 3}}, "0 1 0 1"},
      {"in front of the first", {{-1, 0}, {-1, 1}, {0, 1}}, "0 0 1"},
  };
  for (const Case& c : cases) {
    // The null owner leaves the list without a component, so level correction has to work from the
    // list alone.
    TDocList list(nullptr);
    for (const auto& [index, level] : c.inserts)
      index < 0 ? list.AddDoc(level) : list.InsertDoc(index, level);
    std::string levels;
    for (int i = 0; i < list.Count(); ++i)
      levels += (i ? " " : "") + std::to_string(list.Items(i)->Level());
    EXPECT_EQ(levels, c.levels) << c.name;
  }
}

// A refused insertion returns null and leaves the count unchanged, so the result of InsertDoc must
// be checked before use. With one page, 2 lies beyond the end even as a place to insert, and
// reading index 1 is already out of range.
TEST(DocInsertion, AnInvalidIndexGivesNoPage) {
  TDocList list(nullptr);
  list.AddDoc(0);
  EXPECT_EQ(list.InsertDoc(-1, 0), nullptr);
  EXPECT_EQ(list.InsertDoc(2, 0), nullptr);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Items(1), nullptr);
  EXPECT_EQ(list.Items(-1), nullptr);
}

// The page is reported changed while it is being made (no entry yet), then inserted.
class CreationLog : public RecordingDocs {
 public:
  // Writes down what the page answers at the moment of the call, so the log shows both the order
  // of notices and how far the page was set up.
  void DocChanged(TDoc* doc) override {
    log << QStringLiteral("changed index %1 level %2 title '%3' image %4 state %5")
               .arg(doc->Index())
               .arg(doc->Level())
               .arg(doc->Title())
               .arg(doc->ImageIndex())
               .arg(doc->StateIndex());
  }
};

// A listener must cope with a page that answers index -1 and level -1, since the first change
// notice comes before the page has a place in the list. Image and state still read 0 in that
// notice but are -1 once AddDoc returns, and no second change notice announces this.
TEST(DocInsertion, CreationReportsAChangeBeforeTheInsertion) {
  CreationLog docs;
  docs.DocList()->AddDoc(0);
  // The requested level 3 is cut to 1, which is why the log puts the page under #0.
  TDoc* second = docs.DocList()->AddDoc(3);
  EXPECT_EQ(docs.Log(),
            "changed index -1 level -1 title '' image 0 state 0, inserted #0 under none, "
            "changed index -1 level -1 title '' image 0 state 0, inserted #1 under #0");
  EXPECT_EQ(second->ImageIndex(), -1);
  EXPECT_EQ(second->StateIndex(), -1);
  EXPECT_TRUE(second->Visible());
  EXPECT_EQ(second->Tag(), 0);
}

// ---- Tree relations ---------------------------------------------------------------------------

// Each page as "T: parent ^ first child v next > previous < [children]".
std::vector<std::string> Relations(const RecordingDocs& docs) {
  // Builds one line per page in list order. Missing relations come out as "none" through Label, so
  // comparing lines checks links that must be absent as well as those that must exist.
  std::vector<std::string> lines;
  for (int i = 0; i < docs.DocList()->Count(); ++i) {
    const TDoc* d = docs.DocList()->Items(i);
    QString children;
    // The loop ends only when NextChild returns null. If it strayed beyond the page's own
    // children, extra letters would appear between the brackets.
    for (TDoc* c = d->FirstChild(); c; c = d->NextChild(c)) children += Label(c);
    lines.push_back(QStringLiteral("%1: ^%2 v%3 >%4 <%5 [%6]")
                        .arg(Label(d), Label(d->Parent()), Label(d->FirstChild()),
                             Label(d->NextSibling()), Label(d->PrevSibling()), children)
                        .toStdString());
  }
  return lines;
}

// In A0 B1 C2 D1 E0 the next sibling of B is D, because the deeper C is passed over. D has none,
// because the following page E is at a lower level and so closes A's children.
TEST(DocTree, RelationsAreReadOffTheLevels) {
  struct Case {
    // An initializer_list does not own its elements. They live as long as the cases array they are
    // written in, so a Case must not be copied to somewhere that outlives it.
    std::initializer_list<std::pair<const char*, int>> pages;
    std::vector<std::string> relations;
  } cases[] = {
      {{{"A", 0}, {"B", 1}, {"C", 1}, {"D", 0}},
       {"A: ^none vB >D <none [BC]", "B: ^A vnone >C <none []", "C: ^A vnone >none <B []",
        "D: ^none vnone >none <A []"}},
      {{{"A", 0}, {"B", 1}}, {"A: ^none vB >none <none [B]", "B: ^A vnone >none <none []"}},
      {{{"A", 0}, {"B", 1}, {"C", 2}, {"D", 1}, {"E", 0}},
       {"A: ^none vB >E <none [BD]", "B: ^A vC >D <none [C]", "C: ^B vnone >none <none []",
        "D: ^A vnone >none <B []", "E: ^none vnone >none <A []"}},
  };
  for (const Case& c : cases) {
    RecordingDocs docs;
    docs.Build(c.pages);
    EXPECT_EQ(Relations(docs), c.relations) << docs.Outline();
  }
}

// C is a grandchild of A, so A has no answer for it. Null is not a way to ask for the first child,
// and from B the walk skips C and reaches D.
TEST(DocTree, NextChildAnswersOnlyForOwnChildren) {
  RecordingDocs docs;
  docs.Build({{"A", 0}, {"B", 1}, {"C", 2}, {"D", 1}});
  EXPECT_EQ(docs.Page("A")->NextChild(docs.Page("C")), nullptr);
  EXPECT_EQ(docs.Page("A")->NextChild(nullptr), nullptr);
  EXPECT_EQ(docs.Page("A")->NextChild(docs.Page("B")), docs.Page("D"));
}

// ---- Selection and history --------------------------------------------------------------------

// Steps: "s<i>" selects page i, "d<i>" deselects it, "b" goes back.
struct SelectionCase {
  const char* steps;
  const char* selected;
  // Titles from oldest to newest, without the page that is selected now.
  const char* history;
  // Deselecting logs "selected" too, with the title of the page whose state changed: "s0 d0" gives
  // two notices for P0.
  const char* notices;
};

// A switch pushes the page being left. In "s0 s1 s2 b s2" the history grows to P0 P1, going back
// takes P1 off and selects it without recording P2, and selecting P2 again pushes P1. Deselecting
// pushes nothing, so "s0 d0 s1" ends with an empty history. Selecting the current page again,
// deselecting one that is not selected, or going back with no history changes nothing and sends no
// notice.
TEST(DocSelection, HistoryRecordsEachSwitch) {
  const SelectionCase cases[] = {
      {"s0 s1 s2", "P2", "P0 P1", "selected P0, selected P1, selected P2"},
      {"s0 s1 s2 b", "P1", "P0", "selected P0, selected P1, selected P2, selected P1"},
      {"s0 s1 s2 b s2", "P2", "P0 P1",
       "selected P0, selected P1, selected P2, selected P1, selected P2"},
      {"s0 d0 s1", "P1", "", "selected P0, selected P0, selected P1"},
      {"s0 s1 s0 s1", "P1", "P0 P1 P0", "selected P0, selected P1, selected P0, selected P1"},
      {"s1 s1", "P1", "", "selected P1"},
      {"s0 d1", "P0", "", "selected P0"},
      {"b", "none", "", ""},
      {"s0 b", "P0", "", "selected P0"},
  };
  for (const SelectionCase& c : cases) {
    RecordingDocs docs;
    docs.Build({{"P0", 0}, {"P1", 0}, {"P2", 0}});
    for (const QString& step : QString::fromLatin1(c.steps).split(QLatin1Char(' '))) {
      // This step has no page number and must be handled first. Parsed like the others, "b" would
      // give index 0 and deselect P0.
      if (step == QLatin1String("b")) {
        docs.DocList()->GoBack();
        continue;
      }
      docs.DocList()->Items(step.mid(1).toInt())->SetSelected(step[0] == QLatin1Char('s'));
    }
    EXPECT_EQ(Label(docs.DocList()->SelectedDoc()).toStdString(), c.selected) << c.steps;
    EXPECT_EQ(docs.History(), c.history) << c.steps;
    EXPECT_EQ(docs.Log(), c.notices) << c.steps;
  }
}

// Moves follow the tree and not the list order: from A, GoNext skips the children B and C and
// lands on D, while from C it finds no sibling and stays. GoUpNext from C goes to the next sibling
// of its parent. With no selection GoNext and GoPrev enter at A and D, but the vertical moves have
// no starting point.
TEST(DocNavigation, EachMoveSelectsItsTargetOrDoesNothing) {
  using Move = void (TDocList::*)();
  struct Case {
    const char* from;  // "" for no selection
    // Spelled out for failure messages, since a member pointer has no readable text; keep it in
    // step with go.
    const char* move;
    Move go;
    const char* to;  // "" when nothing happens
  } cases[] = {
      {"", "GoNext", &TDocList::GoNext, "A"},      {"", "GoPrev", &TDocList::GoPrev, "D"},
      {"", "GoDown", &TDocList::GoDown, ""},       {"", "GoUp", &TDocList::GoUp, ""},
      {"", "GoUpNext", &TDocList::GoUpNext, ""},   {"A", "GoNext", &TDocList::GoNext, "D"},
      {"B", "GoNext", &TDocList::GoNext, "C"},     {"C", "GoNext", &TDocList::GoNext, ""},
      {"D", "GoNext", &TDocList::GoNext, ""},      {"C", "GoPrev", &TDocList::GoPrev, "B"},
      {"D", "GoPrev", &TDocList::GoPrev, "A"},     {"A", "GoPrev", &TDocList::GoPrev, ""},
      {"A", "GoDown", &TDocList::GoDown, "B"},     {"B", "GoDown", &TDocList::GoDown, ""},
      {"C", "GoUp", &TDocList::GoUp, "A"},         {"A", "GoUp", &TDocList::GoUp, ""},
      {"C", "GoUpNext", &TDocList::GoUpNext, "D"}, {"A", "GoUpNext", &TDocList::GoUpNext, ""},
  };
  for (const Case& c : cases) {
    RecordingDocs docs;
    docs.Build({{"A", 0}, {"B", 1}, {"C", 1}, {"D", 0}});
    if (*c.from) docs.Page(c.from)->SetSelected(true);
    // Drops the notice of the starting selection, leaving only what the move itself reports.
    docs.log.clear();
    (docs.DocList()->*c.go)();
    const std::string where = std::string(c.from) + " " + c.move;
    if (*c.to) {
      EXPECT_EQ(Label(docs.DocList()->SelectedDoc()).toStdString(), c.to) << where;
      EXPECT_EQ(docs.Log(), std::string("selected ") + c.to) << where;
      // A move records the page it left like any other selection. With no starting page the
      // history stays empty, which the same "" expresses.
      EXPECT_EQ(docs.History(), c.from) << where;
    } else {
      EXPECT_EQ(docs.Log(), "") << where;
      EXPECT_EQ(Label(docs.DocList()->SelectedDoc()).toStdString(), *c.from ? c.from : "none")
          << where;
    }
  }
}

// ---- Deletion ---------------------------------------------------------------------------------

TEST(DocDeletion, ClearGoesChildrenFirstAndNeverShowsARemovedSelection) {
  RecordingDocs docs;
  docs.Build({{"A", 0}, {"B", 1}, {"C", 2}, {"D", 1}, {"E", 0}});
  // Selecting D before C puts D in the history and C in the selection, so Clear has both to empty.
  docs.Page("D")->SetSelected(true);
  docs.Page("C")->SetSelected(true);
  docs.log.clear();
  std::vector<std::string> stale;
  // Runs during each deletion and checks that the selection is null or still in the list. Only
  // pointers are compared, so a selection left on a removed page is noticed without reading from
  // it.
  docs.on_deleted = [&](TDoc* doc) {
    TDoc* selected = docs.DocList()->SelectedDoc();
    bool listed = !selected;
    for (int i = 0; i < docs.DocList()->Count(); ++i)
      listed |= docs.DocList()->Items(i) == selected;
    if (!listed) stale.push_back(Label(doc).toStdString());
  };
  docs.DocList()->Clear();
  // Descendants go before their ancestor and siblings keep their order: C, then its parent B, then
  // D, then A.
  EXPECT_EQ(docs.Log(), "deleted C, deleted B, deleted D, deleted A, deleted E");
  // The message is evaluated only when the check fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(stale.empty()) << "a removed page stayed selected while " << stale.front() << " went";
  EXPECT_EQ(docs.DocList()->SelectedDoc(), nullptr);
  EXPECT_EQ(docs.History(), "");
}

TEST(DocDeletion, APageGoesWithItsDescendantsAndLeavesTheHistory) {
  RecordingDocs docs;
  docs.Build({{"A", 0}, {"B", 0}, {"C", 1}, {"D", 0}});
  // Visiting A and B twice leaves each of them twice in the history, so removing only one entry
  // for a deleted page would be caught.
  for (const char* title : {"A", "B", "A", "B", "D"}) docs.Page(title)->SetSelected(true);
  ASSERT_EQ(docs.History(), "A B A B");
  docs.log.clear();
  docs.Page("B")->Delete();
  EXPECT_EQ(docs.Log(), "deleted C, deleted B");
  EXPECT_EQ(docs.Outline(), "A0 D0");
  // Both entries for B are gone, and the two entries for A that are now neighbours are not merged.
  EXPECT_EQ(docs.History(), "A A");
  docs.Page("D")->Delete();
  // Deleting the selected page leaves no selection, although the history still had pages to return
  // to.
  EXPECT_EQ(docs.DocList()->SelectedDoc(), nullptr);
}

TEST(DocDeletion, DestroyingTheListReportsEveryPage) {
  RecordingDocs docs;
  // A second list reporting to the same component. Declared after docs, it is also destroyed
  // before it, so the component is there to receive the last notices.
  auto list = std::make_unique<TDocList>(&docs);
  list->AddDoc(0)->SetTitle(QStringLiteral("A"));
  list->AddDoc(1)->SetTitle(QStringLiteral("B"));
  docs.log.clear();
  list.reset();
  EXPECT_EQ(docs.Log(), "deleted B, deleted A");
}

// ---- Copying ----------------------------------------------------------------------------------

TEST(DocCopy, AListCopyReplacesPagesAndTakesTheSelectionQuietly) {
  RecordingDocs source;
  source.Build({{"A", 0}, {"B", 1}, {"C", 0}});
  TDoc* b = source.Page("B");
  b->SetTag(7);
  b->SetRTFText(QByteArray("{\\rtf1 b}"));
  b->SetVisible(false);
  b->SetImageIndex(3);
  b->SetStateIndex(4);
  // Gives the source a history of A with C selected. The copy must take over the selection C but
  // neither history, and X must not survive in the destination's.
  source.Page("A")->SetSelected(true);
  source.Page("C")->SetSelected(true);

  RecordingDocs dest;
  dest.Build({{"X", 0}, {"Y", 0}});
  dest.Page("X")->SetSelected(true);
  dest.Page("Y")->SetSelected(true);
  dest.log.clear();
  dest.DocList()->Assign(source.DocList());

  EXPECT_EQ(dest.Outline(), "A0 B1 C0");
  const TDoc* copy = dest.Page("B");
  EXPECT_EQ(copy->Tag(), 7);
  EXPECT_EQ(copy->RTFText(), QByteArray("{\\rtf1 b}"));
  EXPECT_FALSE(copy->Visible());
  EXPECT_EQ(copy->ImageIndex(), 3);
  EXPECT_EQ(copy->StateIndex(), 4);
  EXPECT_EQ(Label(dest.DocList()->SelectedDoc()).toStdString(), "C");
  EXPECT_EQ(dest.History(), "");
  // Old pages go; each new page is made, inserted, then each of its six setters reports.
  EXPECT_EQ(dest.log.filter(QStringLiteral("deleted")).size(), 2);
  EXPECT_EQ(dest.log.filter(QStringLiteral("inserted")).size(), 3);
  // Three pages times one change while being made plus six setters gives 21. The setters therefore
  // report for A and C too, whose values were mostly left at their defaults. Copying one more
  // property this way would change the number.
  EXPECT_EQ(dest.log.filter(QStringLiteral("changed")).size(), 3 * 7);
  EXPECT_EQ(dest.log.filter(QStringLiteral("selected")).size(), 0);

  // A list copied onto itself must keep its pages; removing the old ones first would empty the
  // source as well.
  dest.DocList()->Assign(dest.DocList());
  EXPECT_EQ(dest.Outline(), "A0 B1 C0");
}

// The message names the actual class of the source first and then that of the destination, in
// whichever direction the copy is tried.
TEST(DocCopy, UnrelatedClassesAreRefused) {
  RecordingDocs docs;
  docs.Build({{"A", 0}});
  TOwnedObject other(nullptr);
  TDoc* page = docs.Page("A");
  EXPECT_EQ(Raised([&] { other.Assign(docs.DocList()); }),
            "Cannot assign a TDocList to a TOwnedObject");
  EXPECT_EQ(Raised([&] { docs.DocList()->Assign(&other); }),
            "Cannot assign a TOwnedObject to a TDocList");
  EXPECT_EQ(Raised([&] { page->Assign(&other); }), "Cannot assign a TOwnedObject to a TDoc");
  TDocCollectionItem stored(nullptr);
  EXPECT_EQ(Raised([&] { other.Assign(&stored); }),
            "Cannot assign a TDocCollectionItem to a TOwnedObject");
}

// ---- Names and forms --------------------------------------------------------------------------

TEST(DocNames, PathsAndResourceNamesFollowTheComponent) {
  RecordingDocs docs;
  docs.Build({{"A", 0}, {"B", 0}});
  // A list with no component has no prefix for its paths and falls back to fixed names: "DocList"
  // for itself and "Docs" for its resource.
  TDocList loose(nullptr);
  loose.AddDoc(0);
  EXPECT_EQ(docs.DocList()->GetNamePath(), QStringLiteral("Docs1.DocList"));
  EXPECT_EQ(docs.Page("B")->GetNamePath(), QStringLiteral("Docs1.DocList[1]"));
  EXPECT_EQ(docs.Page("B")->MacroNext()->GetNamePath(),
            QStringLiteral("Docs1.DocList[1].MacroNext"));
  EXPECT_EQ(docs.DocList()->ResourceName(), QStringLiteral("Docs1_Res"));
  EXPECT_EQ(loose.GetNamePath(), QStringLiteral("DocList"));
  EXPECT_EQ(loose.Items(0)->GetNamePath(), QStringLiteral("DocList[0]"));
  EXPECT_EQ(loose.ResourceName(), QStringLiteral("Docs"));
}

// The search climbs from macro to page to list to component. When it fails, the error names the
// object where it stopped: a page whose component has no form raises for TDoc, a list without a
// component for TDocList. The list of a formless component only returns null, so callers at that
// level must test the result.
TEST(DocOwnerForm, PagesFindTheFormOfTheirComponent) {
  TDocsTestForm form;
  RecordingDocs on_form(&form);
  on_form.Build({{"A", 0}});
  RecordingDocs no_form;
  no_form.Build({{"A", 0}});
  TDocList loose(nullptr);
  QObject not_a_form;

  EXPECT_EQ(on_form.Page("A")->GetOwnerForm(), &form);
  EXPECT_EQ(on_form.Page("A")->MacroBack()->GetOwnerForm(), &form);
  EXPECT_EQ(no_form.DocList()->GetOwnerForm(), nullptr);
  EXPECT_EQ(Raised([&] { no_form.Page("A")->GetOwnerForm(); }),
            "Class TDoc: Owner did not return any form.");
  EXPECT_EQ(Raised([&] { loose.GetOwnerForm(); }),
            "Class TDocList: Object does not have an owner.");
  // The host checks its owner while being constructed, so none comes into being on an object that
  // is no form.
  EXPECT_EQ(Raised([&] { TDocListHost host(&not_a_form); }), "Invalid class typecast");
}

}  // namespace

#include "doclist_test.moc"
