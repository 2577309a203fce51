// The document component: selection, page events and their order, the bound text view and tree
// view, navigation, designers, and storing with its form.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTextEdit>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "docs/component/DocsComponent.h"
#include "objects/Filer.h"
#include "tests/docs/DocsTesting.h"

namespace {

using docstest::Label;
using docstest::Raised;

// A form whose handlers log the component's events.
class TPagesForm : public QWidget, public TCustomForm {
  Q_OBJECT
  Q_INTERFACES(TCustomForm)

 public:
  QStringList log;
  void Clear() { log.clear(); }
  std::string Log() const { return log.join(QStringLiteral(", ")).toStdString(); }

 public Q_SLOTS:
  // These are slots because the fixture looks handlers up by name in the form's meta-object, and
  // the stored text refers to them by the same names. The first four take the sender and the page;
  // Docs1Update takes the sender alone and logs nothing.
  void Docs1Change(QObject* sender, TDoc* doc) { Note("change", sender, doc); }
  void Docs1GetData(QObject* sender, TDoc* doc) { Note("getdata", sender, doc); }
  void Docs1Deletion(QObject* sender, TDoc* doc) { Note("deletion", sender, doc); }
  void Docs1Selection(QObject* sender, TDoc* doc) { Note("selection", sender, doc); }
  void Docs1Update(QObject*) {}
  // Lacks the page argument, so it can be found by name but cannot serve as a page event.
  void WrongShape(QObject*) {}

 private:
  // An entry reads "change A", or "change #0" for a page without a title. A page that is not in
  // the list yet has index -1 and is logged as "#-1".
  void Note(const char* what, QObject* sender, TDoc* doc) {
    QString entry = QLatin1String(what) + QLatin1Char(' ') + Label(doc);
    // Handlers must receive the component itself as sender. It is known by its object name, so a
    // component whose events are logged has to be named Docs1 first.
    if (sender->objectName() != QStringLiteral("Docs1"))
      entry += QStringLiteral(" from a stranger");
    log << entry;
  }
};

// A page text of its own words, one paragraph each.
QByteArray Rtf(const QString& words) {
  // "A B" becomes {\rtf1 A\par B\par }. The words go through Latin-1, so they must keep to its
  // characters, and an empty word would add an empty paragraph.
  QByteArray body;
  for (const QString& word : words.split(QLatin1Char(' '))) body += word.toLatin1() + "\\par ";
  return "{\\rtf1 " + body + "}";
}

// One form with a text view, a tree and a document component, none of them bound to each other at
// the start; each test binds what it needs. A test that deletes the component either makes a new
// one or leaves the old pointer alone.
class DocsComponent : public ::testing::Test {
 protected:
  DocsComponent() {
    Own(view, "RichEdit1");
    Own(tree, "TreeView1");
    docs = new TDocs(&form);
    docs->setObjectName(QStringLiteral("Docs1"));
  }
  // The name is what a stored form writes for a binding, as in "RichEdit = RichEdit1". Registering
  // the widget with the form lets reading find it again by that name.
  void Own(QWidget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    Classes::InsertComponent(&form, widget);
  }
  TMethod Handler(const char* name) {
    return {Classes::FindPublishedMethod(form.metaObject(), QLatin1String(name)), &form};
  }
  // Usually called after Build, so that filling the list is not reported. OnUpdate is left out;
  // the storing test sets it itself.
  void HandleAll() {
    docs->SetOnChange(Handler("Docs1Change"));
    docs->SetOnGetData(Handler("Docs1GetData"));
    docs->SetOnDeletion(Handler("Docs1Deletion"));
    docs->SetOnSelection(Handler("Docs1Selection"));
  }
  // Pages with these titles and requested levels, each with its title as its text.
  void Build(std::initializer_list<std::pair<const char*, int>> pages) {
    // Pages are added behind those already in the list: a second Build appends unless the list was
    // emptied. The log is cleared last because adding a page and setting its title and text are
    // events themselves once handlers are set.
    for (const auto& [title, level] : pages) {
      TDoc* doc = docs->DocList()->AddDoc(level);
      doc->SetTitle(QLatin1String(title));
      doc->SetRTFText(Rtf(QLatin1String(title)));
    }
    form.Clear();
  }
  TDoc* Page(int index) const { return docs->DocList()->Items(index); }
  std::string Shown() const { return view->toPlainText().toStdString(); }
  // "A(B C) D": the tree's nodes with their children.
  static std::string Nodes(const QTreeWidgetItem* parent, const QTreeWidget* tree) {
    // A null parent stands for the top level of the tree. The recursion puts the nodes below in
    // parentheses, so A with the children B and C, followed by D, gives "A(B C) D".
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    std::string out;
    for (int i = 0; i < count; ++i) {
      const QTreeWidgetItem* node = parent ? parent->child(i) : tree->topLevelItem(i);
      if (!out.empty()) out += ' ';
      out += node->text(0).toStdString();
      if (node->childCount()) out += "(" + Nodes(node, tree) + ")";
    }
    return out;
  }
  std::string Tree() const { return Nodes(nullptr, tree); }

  // Has to stay ahead of the widgets, whose initialisers take its address. As their parent it also
  // deletes those still alive at the end.
  TPagesForm form;
  QTextEdit* view = new QTextEdit(&form);
  QTreeWidget* tree = new QTreeWidget(&form);
  TDocs* docs = nullptr;
};

// ---- Selection --------------------------------------------------------------------------------

TEST_F(DocsComponent, SelIndexSelectsDeselectsOrDoesNothing) {
  struct Case {
    int selected_before;
    int assigned;
    int selected_after;
    const char* events;
    const char* shown;  // the view was "stale" before the assignment
  };
  const Case cases[] = {
      {0, 0, 0, "", "stale"},               // the current index: no event, no reload
      {0, 1, 1, "selection B", "B"},        // exactly one event, with the new page
      {0, -1, -1, "selection A", "stale"},  // deselects; the view keeps its text
      {0, 3, -1, "selection A", "stale"},   // Count is outside the list too
      {-1, -1, -1, "", "stale"},            // nothing selected, nothing to deselect
      {-1, 7, -1, "", "stale"},             //
      {-1, 2, 2, "selection C", "C"},       //
      {2, 0, 0, "selection A", "A"},        //
  };
  Build({{"A", 0}, {"B", 0}, {"C", 0}});
  docs->SetRichEdit(view);
  HandleAll();
  for (const Case& c : cases) {
    // Brings about the starting selection first; the log and the view are reset after it, so what
    // is checked comes from the assignment under test. A move reports the new page alone, while
    // deselecting reports the page that is left: 0 to 1 logs B, 0 to -1 logs A.
    docs->SetSelIndex(c.selected_before);
    form.Clear();
    view->setPlainText(QStringLiteral("stale"));
    docs->SetSelIndex(c.assigned);
    SCOPED_TRACE(testing::Message() << c.selected_before << " -> " << c.assigned);
    EXPECT_EQ(docs->SelIndex(), c.selected_after);
    EXPECT_EQ(form.Log(), c.events);
    EXPECT_EQ(Shown(), c.shown);
  }
}

TEST_F(DocsComponent, CountFollowsTheListAndIgnoresWrites) {
  EXPECT_EQ(docs->Count(), 0);
  Build({{"A", 0}, {"B", 1}});
  // Writes through Qt's property system, as a form reader could; the count must keep coming from
  // the list.
  docs->setProperty("Count", 9);
  EXPECT_EQ(docs->Count(), 2);
  EXPECT_EQ(docs->SelIndex(), -1);
  EXPECT_EQ(docs->DocList()->OwnerDocs(), static_cast<IDocListOwner*>(docs));
  EXPECT_EQ(docs->GetOwnerForm(), &form);
}

// ---- Page events ------------------------------------------------------------------------------

TEST_F(DocsComponent, AddingAPageChangesItWhileItIsMadeThenReportsItInTheList) {
  HandleAll();
  docs->DocList()->AddDoc(0);
  // The change is reported before the page has a place, hence index -1. The request for its data
  // follows once it is in the list at 0.
  EXPECT_EQ(form.Log(), "change #-1, getdata #0");
}

TEST_F(DocsComponent, EverySetterOfTheSelectedPageReloadsTheViewAndReportsAChange) {
  // Each setter assigns the value the page already has, so a shortcut for equal values would make
  // its row fail.
  const std::vector<std::pair<const char*, std::function<void(TDoc*)>>> setters = {
      {"Title", [](TDoc* d) { d->SetTitle(d->Title()); }},
      {"Tag", [](TDoc* d) { d->SetTag(d->Tag()); }},
      {"Visible", [](TDoc* d) { d->SetVisible(true); }},
      {"ImageIndex", [](TDoc* d) { d->SetImageIndex(-1); }},
      {"StateIndex", [](TDoc* d) { d->SetStateIndex(-1); }},
      {"RTFText", [](TDoc* d) { d->SetRTFText(d->RTFText()); }},
  };
  Build({{"A", 0}, {"B", 0}});
  docs->SetRichEdit(view);
  docs->SetSelIndex(0);
  HandleAll();
  for (const auto& [name, set] : setters) {
    SCOPED_TRACE(name);
    // Only a reload can turn this text back into "A".
    view->setPlainText(QStringLiteral("stale"));
    form.Clear();
    set(Page(0));
    EXPECT_EQ(Shown(), "A") << "the selected page is reloaded, even for the same value";
    EXPECT_EQ(form.Log(), "change A");
    form.Clear();
    set(Page(1));
    EXPECT_EQ(Shown(), "A") << "another page's change does not reach the view";
    EXPECT_EQ(form.Log(), "change B");
  }
}

TEST_F(DocsComponent, ClearingAndDestroyingReportEveryPageChildrenFirst) {
  Build({{"A", 0}, {"B", 1}, {"C", 0}});
  HandleAll();
  docs->SetDocList(nullptr);
  // B has level 1 and lies below A, so it goes before its parent; C is a page of its own and
  // follows.
  EXPECT_EQ(form.Log(), "deletion B, deletion A, deletion C");
  EXPECT_EQ(docs->Count(), 0);

  Build({{"A", 0}, {"B", 0}});
  HandleAll();
  // The handlers read the sender's name, so the deletions must be reported while the component is
  // still a usable object.
  delete docs;
  EXPECT_EQ(form.Log(), "deletion A, deletion B");
}

TEST_F(DocsComponent, DesigningKeepsTheViewAndDropsChangeAndAddEvents) {
  Build({{"A", 0}, {"B", 0}});
  HandleAll();
  Classes::SetDesigning(docs, true);
  docs->SetRichEdit(view);
  EXPECT_EQ(Shown(), "") << "nothing selected: the view is cleared";
  docs->SetSelIndex(0);
  EXPECT_EQ(Shown(), "") << "no reload on selection";
  Page(0)->SetTitle(QStringLiteral("A"));
  docs->DocList()->AddDoc(0);
  Page(2)->Delete();
  // The title change and the added page leave no entry, while selecting and deleting are still
  // reported. The added page has no title and stands third, hence "#2".
  EXPECT_EQ(form.Log(), "selection A, deletion #2");
  // Unbinding first makes the next call a new binding and not a repeat of the current one.
  docs->SetRichEdit(nullptr);
  docs->SetRichEdit(view);
  EXPECT_EQ(Shown(), "A") << "binding loads the selected page also while designing";
}

TEST_F(DocsComponent, AHandlerThatDoesNotTakeSenderAndPageIsRefused) {
  Build({{"A", 0}});
  // Assigning the handler raises nothing: its shape is checked when the event is fired, so the
  // error comes out of the selection below.
  docs->SetOnSelection(Handler("WrongShape"));
  EXPECT_EQ(Raised([&] { docs->SetSelIndex(0); }), "Invalid class typecast");
}

// ---- The text view ----------------------------------------------------------------------------

TEST_F(DocsComponent, BindingTheViewClearsItAndLoadsTheSelectedPage) {
  Build({{"A", 0}, {"B", 0}});
  view->setPlainText(QStringLiteral("stored text"));
  docs->SetRichEdit(view);
  EXPECT_EQ(Shown(), "");
  docs->SetSelIndex(1);
  EXPECT_EQ(Shown(), "B");

  // Neither a child of the form nor registered with it. It is destroyed at the end of the test
  // while still bound, before the component, which has to let go of a dying view.
  QTextEdit other;
  docs->SetRichEdit(&other);
  EXPECT_EQ(other.toPlainText(), QStringLiteral("B"));
  docs->SetSelIndex(0);
  EXPECT_EQ(Shown(), "B") << "a view bound before keeps its text";
  EXPECT_EQ(other.toPlainText(), QStringLiteral("A"));
}

TEST_F(DocsComponent, AnotherPageIsShownFromTheTopTheSamePageKeepsItsPlace) {
  QString many;
  // Two hundred paragraphs are far more than a view 150 pixels high can show. trimmed() removes
  // the last space, which would otherwise give an empty word at the end.
  for (int i = 0; i < 200; ++i) many += QStringLiteral("line%1 ").arg(i);
  Build({{"A", 0}, {"B", 0}});
  Page(0)->SetRTFText(Rtf(many.trimmed()));
  Page(1)->SetRTFText(Rtf(many.trimmed()));
  view->setGeometry(0, 0, 200, 150);
  form.show();
  docs->SetRichEdit(view);
  docs->SetSelIndex(0);
  QScrollBar* bar = view->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);

  struct Step {
    int index;
    bool from_top;
  };
  // Page 0 is selected beforehand, so the first step selects it again and keeps the place. Going
  // to page 1 starts at the top, page 1 again keeps its place, and returning to page 0 starts at
  // the top.
  for (const Step& step : {Step{0, false}, Step{1, true}, Step{1, false}, Step{0, true}}) {
    bar->setValue(bar->maximum() / 2);
    // Puts the cursor away from 0, so that position 0 proves it was reset. Moving it scrolls the
    // view, which is why the bar is set again afterwards.
    view->moveCursor(QTextCursor::End);
    bar->setValue(bar->maximum() / 2);
    docs->SetSelIndex(step.index);
    SCOPED_TRACE(step.index);
    if (step.from_top) {
      EXPECT_EQ(bar->value(), 0);
      EXPECT_EQ(view->textCursor().position(), 0);
    } else {
      EXPECT_EQ(bar->value(), bar->maximum() / 2);
    }
  }
}

TEST_F(DocsComponent, ADestroyedViewIsUnboundBeforeItGoes) {
  Build({{"A", 0}, {"B", 0}});
  docs->SetRichEdit(view);
  docs->SetDocDisplay(tree);
  // Both widgets are deleted while bound. Qt takes a deleted child off its parent, so the form
  // does not delete them again.
  delete view;
  delete tree;
  EXPECT_EQ(docs->RichEdit(), nullptr);
  EXPECT_EQ(docs->DocDisplay(), nullptr);
  EXPECT_EQ(Page(0)->Node(), nullptr);
  // Selecting, renaming and deleting are the operations that would reach the view or a page's
  // node, so each is tried after both are gone.
  docs->SetSelIndex(1);
  Page(1)->SetTitle(QStringLiteral("B2"));
  Page(0)->Delete();
  EXPECT_EQ(docs->Count(), 1);
}

// ---- The tree view ----------------------------------------------------------------------------

TEST_F(DocsComponent, BindingTheTreeShowsVisiblePagesAndLeavesOutHiddenSubtrees) {
  struct Case {
    bool force_visible;
    const char* tree;
  };
  for (const Case& c : {Case{false, "A(B) E"}, Case{true, "A(B C(D)) E"}}) {
    delete docs;
    docs = new TDocs(&form);
    // C is hidden in the next line and D lies below it, so D is left out too although it is
    // visible itself: "A(B) E". ForceVisible brings both in as "A(B C(D)) E".
    Build({{"A", 0}, {"B", 1}, {"C", 1}, {"D", 2}, {"E", 0}});
    Page(2)->SetVisible(false);
    Page(0)->SetImageIndex(4);
    Page(0)->SetStateIndex(5);
    // Binding must empty the tree first: this node is in neither expected outline.
    tree->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("old")}));
    docs->SetForceVisible(c.force_visible);
    docs->SetDocDisplay(tree);
    SCOPED_TRACE(c.force_visible);
    EXPECT_EQ(Tree(), c.tree);
    EXPECT_EQ(Page(3)->Node() != nullptr, c.force_visible) << "below a hidden page";
    QTreeWidgetItem* a = Page(0)->Node();
    // The page's node is used in the lines below, so a missing one ends the test here.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(DocOfNode(a), Page(0));
    EXPECT_EQ(a->data(0, kImageIndexRole).toInt(), 4);
    EXPECT_EQ(a->data(0, kStateIndexRole).toInt(), 5);
  }
}

TEST_F(DocsComponent, TheTreeFollowsInsertionsChangesHidingAndDeletion) {
  Build({{"A", 0}, {"B", 1}, {"C", 1}});
  Page(1)->SetVisible(false);
  docs->SetDocDisplay(tree);
  ASSERT_EQ(Tree(), "A(C)");

  TDoc* d = docs->DocList()->InsertDoc(2, 2);  // below B, which has no node
  d->SetTitle(QStringLiteral("D"));
  // Tells the component of the insertion directly, naming B as the parent. B is hidden and has no
  // node to hang the new one on.
  docs->DocInserted(Page(1), d);
  EXPECT_EQ(Tree(), "A(C) D") << "a page below a page without a node goes to the top level";
  docs->DocList()->AddDoc(1)->SetTitle(QStringLiteral("E"));
  EXPECT_EQ(Tree(), "A(C E) D");

  Page(0)->SetTitle(QStringLiteral("A2"));
  Page(0)->SetImageIndex(3);
  EXPECT_EQ(Tree(), "A2(C E) D");
  EXPECT_EQ(Page(0)->Node()->data(0, kImageIndexRole).toInt(), 3);

  // The pages now stand as A2, B, D, C, E at 0 to 4. The nodes of C and E hang below that of A2
  // and go with it, whereas D has its node at the top level and stays.
  Page(0)->SetVisible(false);
  EXPECT_EQ(Tree(), "D") << "hiding deletes the node with the nodes below it";
  EXPECT_EQ(Page(0)->Node(), nullptr);
  EXPECT_EQ(Page(3)->Node(), nullptr) << "a page below forgets its deleted node";
  Page(3)->SetTitle(QStringLiteral("C2"));  // reaches no deleted node
  Page(0)->SetVisible(true);
  docs->SetForceVisible(true);
  EXPECT_EQ(Tree(), "D") << "neither showing again nor ForceVisible alone adds nodes";
  docs->SetDocDisplay(nullptr);
  EXPECT_EQ(Tree(), "D") << "the old view keeps its nodes";
  EXPECT_EQ(Page(2)->Node(), nullptr);
  // Binding again builds the tree from the pages alone. ForceVisible is on by now, so B appears
  // although it is hidden, and D moves from the top level to its place below B.
  docs->SetDocDisplay(tree);
  EXPECT_EQ(Tree(), "A2(B(D) C2 E)");

  docs->SetSelIndex(3);
  EXPECT_TRUE(Page(3)->Node()->isSelected());
  // D lies below B and goes with it.
  Page(1)->Delete();
  EXPECT_EQ(Tree(), "A2(C2 E)");
}

TEST_F(DocsComponent, TheTreeShowsOneSelectionTheCurrentPages) {
  Build({{"A", 0}, {"B", 1}, {"C", 1}, {"D", 0}});
  docs->SetSelIndex(2);
  docs->SetDocDisplay(tree);
  // Joins the titles of all selected nodes, so a selection left behind shows as a second title,
  // such as "A D" where "D" is expected.
  const auto selected = [this] {
    std::string titles;
    for (const QTreeWidgetItem* node : tree->selectedItems())
      titles += (titles.empty() ? "" : " ") + node->text(0).toStdString();
    return titles;
  };
  EXPECT_EQ(selected(), "C") << "binding shows the current page";
  for (const auto& [index, shown] : {std::pair{0, "A"}, {3, "D"}, {1, "B"}, {-1, ""}}) {
    docs->SetSelIndex(index);
    EXPECT_EQ(selected(), shown) << "after selecting " << index;
  }
  docs->SetSelIndex(0);
  docs->SetSelIndex(3);
  // Page 0 was left for page 3, so Back returns to it and must take the selection off D's node as
  // a direct selection does.
  docs->Back();
  EXPECT_EQ(selected(), "A") << "going back through the history deselects too";
}

// ---- Navigation -------------------------------------------------------------------------------

// A macro step that counts its runs.
class TCountingStep : public TMacroItem {
 public:
  // The base constructor enters the step into the macro, so the caller need not keep the pointer.
  // The counter is held by reference and must outlive the step.
  TCountingStep(TCollection* macro, int& runs) : TMacroItem(macro), runs_(runs) {}
  bool TryExecute() override {
    ++runs_;
    return true;
  }

 private:
  int& runs_;
};

TEST_F(DocsComponent, NavigationMovesThroughTheListWithoutMacroSteps) {
  struct Case {
    const char* name;
    int selected_before;
    bool up_when_back;
    std::function<void(TDocs*)> go;
    int selected_after;
  };
  // A(B C) D, with the history [0, 1] before each step from a selected page.
  const Case cases[] = {
      {"Next", 1, false, &TDocs::Next, 2},        {"Prev", 2, false, &TDocs::Prev, 1},
      {"Demo", 0, false, &TDocs::Demo, 1},        {"Back", 2, false, &TDocs::Back, 1},
      {"Back up", 2, true, &TDocs::Back, 0},      {"Next none", -1, false, &TDocs::Next, -1},
      {"Prev none", -1, false, &TDocs::Prev, -1}, {"Demo none", -1, false, &TDocs::Demo, -1},
      {"Back none", -1, false, &TDocs::Back, 1},
  };
  for (const Case& c : cases) {
    // Build appends, so the pages of the previous case have to go for the indices 0 to 3 to hold.
    docs->DocList()->Clear();
    Build({{"A", 0}, {"B", 1}, {"C", 1}, {"D", 0}});
    docs->SetSelIndex(0);
    docs->SetSelIndex(1);
    docs->SetSelIndex(2);
    docs->SetSelIndex(c.selected_before);
    docs->SetUpWhenBack(c.up_when_back);
    // Page 1 was left for page 2, so Back leads to 1 from page 2 and also from no selection. With
    // UpWhenBack it ignores the history and goes from C to its parent A at 0. Demo on a page
    // without steps moves on as Next does, from 0 to 1.
    c.go(docs);
    EXPECT_EQ(docs->SelIndex(), c.selected_after) << c.name;
  }
}

TEST_F(DocsComponent, NavigationRunsThePagesMacroWhenItHasSteps) {
  struct Case {
    const char* name;
    std::function<TCustomMacro*(TDoc*)> macro;
    std::function<void(TDocs*)> go;
  };
  const Case cases[] = {
      {"Back", [](TDoc* d) { return d->MacroBack(); }, [](TDocs* c) { c->Back(); }},
      {"Demo", [](TDoc* d) { return d->MacroDemo(); }, [](TDocs* c) { c->Demo(); }},
      {"Next", [](TDoc* d) { return d->MacroNext(); }, [](TDocs* c) { c->Next(); }},
      {"Prev", [](TDoc* d) { return d->MacroPrev(); }, [](TDocs* c) { c->Prev(); }},
  };
  Build({{"A", 0}, {"B", 1}, {"C", 1}});
  docs->SetSelIndex(0);
  // The middle page has a page on either side and page 0 in the history, so each of the four
  // commands would leave index 1 if the macro were passed over.
  docs->SetSelIndex(1);
  for (const Case& c : cases) {
    int runs = 0;
    new TCountingStep(c.macro(Page(1)), runs);
    c.go(docs);
    EXPECT_EQ(runs, 1) << c.name;
    EXPECT_EQ(docs->SelIndex(), 1) << c.name << ": the macro ran instead of moving";
    // Removes the step before the counter it refers to goes out of scope, and leaves the macro
    // empty for the cases after it.
    c.macro(Page(1))->Clear();
  }
}

TEST_F(DocsComponent, AMacroStepThatCannotRunReachesTheCallerAndTheSelectionStays) {
  Build({{"A", 0}, {"B", 0}});
  docs->SetSelIndex(0);
  Page(0)->MacroNext()->Add();  // a step with nothing to do cannot run
  // The message names the macro by its path: component, page index, macro and step, with steps
  // counted from 0. The error is raised to the caller of Next and not swallowed on the way.
  EXPECT_EQ(Raised([&] { docs->Next(); }),
            "Invalid argument in macro Docs1.DocList[0].MacroNext on line 0.");
  EXPECT_EQ(docs->SelIndex(), 0);
}

// ---- Designers --------------------------------------------------------------------------------

class TRecordingDesigner : public IRTFDesigner, public IDocsDesigner {
 public:
  HRESULT QueryInterface(const QUuid&, void**) override { return E_NOINTERFACE; }
  qint32 _AddRef() override { return ++references; }
  // Counts down and deletes nothing even at 0, since the designers are locals of the test.
  qint32 _Release() override { return --references; }
  void DocInserted(TDoc* doc) override { log << "inserted " + Label(doc); }
  void DocChanged(TDoc* doc) override { log << "changed " + Label(doc); }
  void DocDeleted(TDoc* doc) override { log << "deleted " + Label(doc); }
  void DocSelected(TDoc* doc) override { log << "selected " + Label(doc); }
  void SetDocs(TDocs* docs) override { log << (docs ? "docs " + docs->Name() : "no docs"); }
  // Empties the log as it reads it, unlike the form's Log, so each check covers what happened
  // since the one before.
  std::string Log() {
    const std::string text = log.join(QStringLiteral(", ")).toStdString();
    log.clear();
    return text;
  }
  QStringList log;
  int references = 0;
};

TEST_F(DocsComponent, DesignersAreToldOfPagesAndHoldOneReferenceWhileAttached) {
  // These locals are destroyed before the fixture's component, so both must be detached within the
  // test: one by setting null, the other by deleting the component.
  TRecordingDesigner rtf, list;
  docs->SetRTFDesigner(&rtf);
  // Setting the same designer again neither announces the component a second time nor takes
  // another reference.
  docs->SetRTFDesigner(&rtf);
  docs->SetDocsDesigner(&list);
  EXPECT_EQ(rtf.Log(), "docs Docs1");
  EXPECT_EQ(list.Log(), "docs Docs1");
  EXPECT_EQ(rtf.references, 1);

  TDoc* a = docs->DocList()->AddDoc(0);
  docs->SetSelIndex(0);
  docs->SetSelIndex(-1);
  a->Delete();
  // One "selected" entry for two assignments: deselecting with -1 is not passed on, although it
  // fires the form's OnSelection.
  EXPECT_EQ(rtf.Log(), "changed #-1, inserted #0, selected #0, deleted #0");

  docs->SetRTFDesigner(nullptr);
  EXPECT_EQ(rtf.Log(), "no docs");
  EXPECT_EQ(rtf.references, 0);
  delete docs;
  // This log was last emptied right after attaching. The page added, selected and deleted since
  // then left no entry, so page events reach the RTF designer and not this one.
  EXPECT_EQ(list.Log(), "no docs");
  EXPECT_EQ(list.references, 0);
}

// ---- Storing ----------------------------------------------------------------------------------

// The stored list of one page "A" with the text "A".
const std::string kListOfA =
    "  List = <\n"
    "    item\n"
    "      Title = 'A'\n"
    "      MacroBack = <>\n"
    "      MacroDemo = <>\n"
    "      MacroNext = <>\n"
    "      MacroPrev = <>\n"
    "      RTF = '{\\rtf1 A\\par }'\n"
    "    end>\n";

QByteArray Write(TDocs* docs) {
  // The component is written as a resource and then turned into text. Reading takes the opposite
  // way, from text to resource to component, so the two can be compared as text.
  return Classes::ObjectResourceToText(Classes::WriteComponentRes(QString(), docs));
}

TEST_F(DocsComponent, StoresBindingsFlagsHandlersThenListAndSelection) {
  Build({{"A", 0}});
  // Unset bindings and handlers and flags that are False are left out, while the four macros are
  // written even when empty.
  EXPECT_EQ(Write(docs).toStdString(), "object Docs1: TDocs\n" + kListOfA + "end\n")
      << "no selected page: no Selected";

  docs->SetRichEdit(view);
  docs->SetDocDisplay(tree);
  docs->SetForceVisible(true);
  docs->SetUpWhenBack(true);
  HandleAll();
  docs->SetOnUpdate(Handler("Docs1Update"));
  docs->SetSelIndex(0);
  // Widgets and handlers are stored by name. Selected follows the list because values are applied
  // in the order they are read: the pages must exist before one of them can be selected.
  EXPECT_EQ(Write(docs).toStdString(),
            "object Docs1: TDocs\n"
            "  DocDisplay = TreeView1\n"
            "  ForceVisible = True\n"
            "  RichEdit = RichEdit1\n"
            "  UpWhenBack = True\n"
            "  OnChange = Docs1Change\n"
            "  OnGetData = Docs1GetData\n"
            "  OnDeletion = Docs1Deletion\n"
            "  OnSelection = Docs1Selection\n"
            "  OnUpdate = Docs1Update\n" +
                kListOfA +
                "  Selected = 0\n"
                "end\n");
}

TEST_F(DocsComponent, ReadingBuildsPagesThenSelectsThenBindsTheViewWhichLoadsTheSelection) {
  Build({{"A", 0}, {"B", 0}});
  docs->SetRichEdit(view);
  HandleAll();
  docs->SetSelIndex(1);
  const QByteArray text = Write(docs);
  // Goes before its successor takes the same name on the same form. The deletions it reports are
  // cleared from the log below.
  delete docs;
  view->setPlainText(QStringLiteral("stored text"));
  form.Clear();

  auto* back = new TDocs(&form);
  back->setObjectName(QStringLiteral("Docs1"));
  Classes::ReadComponentRes(Classes::ObjectTextToResource(text), back);
  // Each page is changed while it is made, asks for its data once in the list and then reports six
  // changes, as many as the properties stored for an item: the title, four macros and the RTF
  // text. The first of them already names the page, since the title is read first.
  EXPECT_EQ(form.Log(),
            "change #-1, getdata #0, change A, change A, change A, change A, change A, change A, "
            "change #-1, getdata #1, change B, change B, change B, change B, change B, change B, "
            "selection B")
      << "handlers are read first; the view is bound after the selection";
  EXPECT_EQ(back->SelIndex(), 1);
  // A selection that was read in is a starting point and not a step to go back over.
  EXPECT_TRUE(back->DocList()->History().isEmpty());
  EXPECT_EQ(back->RichEdit(), view);
  EXPECT_EQ(Shown(), "B");
  EXPECT_EQ(Write(back), text);
}

TEST_F(DocsComponent, ErrorsOfTheStoredListAreShownAndReadingGoesOn) {
  docstest::MessageCapture messages;
  // Not wrapped in Raised: an error inside the list must go to the message handler, where the
  // capture collects it. An exception here would fail the test.
  Classes::ReadComponentRes(Classes::ObjectTextToResource("object Docs1: TDocs\n"
                                                          "  List = <\n"
                                                          "    item\n"
                                                          "      Title = 'A'\n"
                                                          "    end\n"
                                                          "    item\n"
                                                          "      Colour = 3\n"
                                                          "    end>\n"
                                                          "  Selected = 0\n"
                                                          "end\n"),
                            docs);
  EXPECT_EQ(messages.shown.join(QLatin1Char('|')).toStdString(),
            "Property Colour does not exist on line 7");
  // The first item was sound, yet the error in the second costs the list all its pages. The stored
  // Selected = 0 then points outside an empty list, which selects nothing and raises nothing.
  EXPECT_EQ(docs->SelIndex(), -1) << "the list has no pages: nothing is selected";
}

TEST_F(DocsComponent, TheInternalVariantAnswersItsFormAndRefusesOtherObjects) {
  TDocsCompCont with_form(&form);
  EXPECT_EQ(with_form.GetOwnerForm(), &form);
  // The form is known to the variant but does not own it, so one that lives on the stack is not
  // deleted by the form as well.
  EXPECT_EQ(with_form.Owner(), nullptr);
  TDocsCompCont without(nullptr);
  EXPECT_EQ(without.GetOwnerForm(), nullptr);
  QObject not_a_form;
  // A null form is accepted above, but an object that is no form is refused in the constructor, so
  // no half-made component is left.
  EXPECT_EQ(Raised([&] { TDocsCompCont bad(&not_a_form); }), "Invalid class typecast");
}

}  // namespace

#include "docs_component_uitest.moc"
