/*
 * Tests the text form in which a TDocList is stored: what is written, what reading it back gives,
 * and what happens when the text is damaged. Text travels either through the list's own ReadText
 * and WriteText, or through a whole component with WriteComponentRes and ObjectResourceToText, and
 * back with ObjectTextToResource and ReadComponentRes. FillSample and kSampleText are a matched
 * pair, so a change to one needs the same change in the other. Text that cannot be parsed, or is
 * wrong outside the list, makes ReadText raise and keep the old pages; a wrong value inside the
 * list is shown as a message instead.
 */
#include <gtest/gtest.h>
#include <functional>
#include <string>

#include "docs/Docs.h"
#include "objects/Component.h"
#include "objects/Filer.h"
#include "tests/docs/DocsTesting.h"

namespace {

using docstest::MessageCapture;
using docstest::Raised;
using docstest::RecordingDocs;

// Three pages: defaults but a title with a quote; every value set, with a Cyrillic title and
// rich text in code page 1251 ending in a line break; all defaults. The second is selected.
void FillSample(RecordingDocs& docs) {
  TDocList* list = docs.DocList();
  list->AddDoc(0)->SetTitle(QStringLiteral("Help 'one'"));
  TDoc* full = list->AddDoc(1);
  full->SetTitle(QString::fromUtf8("Да"));
  // The text ends in three raw code page bytes, not UTF-8: cf, f0 and e8 must come out as
  // #207#240#232, and the line break as #13#10.
  full->SetRTFText(QByteArray("{\\rtf1\\ansi\\ansicpg1251 \xcf\xf0\xe8}\r\n"));
  full->SetTag(7);
  full->SetVisible(false);
  full->SetImageIndex(2);
  full->SetStateIndex(3);
  list->AddDoc(0);
  full->SetSelected(true);
  // Building the pages fills the log, so it is emptied here and a test sees only the events it
  // causes itself.
  docs.log.clear();
}

// Values equal to their default are left out, such as Level 0 or Visible True, but the four macro
// collections appear even when empty. A quote is doubled, and bytes outside plain ASCII become #n:
// the Cyrillic title is stored as its UTF-8 bytes, d0 94 d0 b0, giving #208#148#208#176. Selected
// counts pages from 0 and follows the list, so the pages it refers to come first.
constexpr const char* kSampleText =
    "object TDocsCompCont\n"
    "  List = <\n"
    "    item\n"
    "      Title = 'Help ''one'''\n"
    "      MacroBack = <>\n"
    "      MacroDemo = <>\n"
    "      MacroNext = <>\n"
    "      MacroPrev = <>\n"
    "    end\n"
    "    item\n"
    "      Title = #208#148#208#176\n"
    "      ImageIndex = 2\n"
    "      Level = 1\n"
    "      MacroBack = <>\n"
    "      MacroDemo = <>\n"
    "      MacroNext = <>\n"
    "      MacroPrev = <>\n"
    "      RTF = '{\\rtf1\\ansi\\ansicpg1251 '#207#240#232'}'#13#10\n"
    "      StateIndex = 3\n"
    "      Tag = 7\n"
    "      Visible = False\n"
    "    end\n"
    "    item\n"
    "      MacroBack = <>\n"
    "      MacroDemo = <>\n"
    "      MacroNext = <>\n"
    "      MacroPrev = <>\n"
    "    end>\n"
    "  Selected = 1\n"
    "end\n";

// ---- Writing ----------------------------------------------------------------------------------

TEST(StoredList, WritesEachValueThatDiffersFromItsDefaultInOrder) {
  RecordingDocs docs;
  FillSample(docs);
  EXPECT_EQ(docs.DocList()->WriteText().toStdString(), kSampleText);
  EXPECT_EQ(docs.Log(), "") << "writing reports nothing to the owner";
}

TEST(StoredList, AnEmptyListWritesAnEmptyCollectionAndNoSelection) {
  RecordingDocs docs;
  // Written as a component, the object carries its name, Docs1, which the list's own text form
  // omits. With no page selected there is no Selected line.
  EXPECT_EQ(Classes::ObjectResourceToText(Classes::WriteComponentRes("R", &docs)).toStdString(),
            "object Docs1: TDocsCompCont\n  List = <>\nend\n");
}

TEST(StoredList, PublishedPropertiesAndTheDesignPositionComeFirst) {
  TDocListHost host(nullptr);
  host.setObjectName(QStringLiteral("Docs1"));
  host.SetTag(3);
  host.SetForceVisible(true);
  host.SetUpWhenBack(true);
  // The position is packed into 32 bits, Left in the low word and Top in the high one, each
  // signed: 0xFFFF reads as -1 and 5 shifted by 16 reads as 5.
  host.SetDesignInfo(qint32((5u << 16) | 0xFFFFu));
  const QByteArray text = Classes::ObjectResourceToText(Classes::WriteComponentRes("R", &host));
  EXPECT_EQ(text.toStdString(),
            "object Docs1: TDocsCompCont\n"
            "  Tag = 3\n"
            "  ForceVisible = True\n"
            "  UpWhenBack = True\n"
            "  Left = -1\n"
            "  Top = 5\n"
            "  List = <>\n"
            "end\n");
  TDocListHost back(nullptr);
  Classes::ReadComponentRes(Classes::ObjectTextToResource(text), &back);
  EXPECT_EQ(back.Tag(), 3);
  EXPECT_TRUE(back.ForceVisible());
  EXPECT_TRUE(back.UpWhenBack());
  // Comparing the packed value shows that a negative Left survives the round trip without its sign
  // bits spilling into Top.
  EXPECT_EQ(back.DesignInfo(), host.DesignInfo());
}

// A component that publishes one stored macro, to show the stored steps on their own.
class TStepsHolder : public TComponent {
  Q_OBJECT
  Q_PROPERTY(TFilerMacro* Steps READ Steps)

 public:
  // Because this Q_OBJECT class lives in a source file, the .moc include at the end of the file is
  // needed to supply its meta object; without it the test does not link.
  TStepsHolder() : TComponent(nullptr) {}
  TFilerMacro* Steps() { return &steps_; }

 private:
  // The property has no WRITE function, so reading fills this collection in place through the
  // pointer that Steps() returns.
  TFilerMacro steps_;
};

TEST(StoredMacroSteps, HoldTheCommandAndOnlyTheParameterItUses) {
  using namespace Macro;
  struct Case {
    TMacroCmd cmd;
    // The expected body of the item. It is pasted in after the first indent, so a second line must
    // bring its own six spaces.
    const char* stored;
  } cases[] = {
      {mcNotify, "Cmd = mcNotify\n      Notify = 'N'"},
      {mcExecute, "Cmd = mcExecute\n      Method = 'M'"},
      {mcSelect, "Cmd = mcSelect\n      SelectDocIndex = -4"},
      {mcMouseToControl, "Cmd = mcMouseToControl\n      Control = 'C'"},
      {mcMouseToPoint, "Cmd = mcMouseToPoint\n      Point = 'P'"},
      {mcMouseDown, "Cmd = mcMouseDown\n      Control = 'C'"},
      {mcMouseUp, "Cmd = mcMouseUp\n      Control = 'C'"},
      {mcSleep, "Cmd = mcSleep\n      mSeconds = 250"},
      {mcRepaint, "Cmd = mcRepaint\n      Control = 'C'"},
  };
  for (const Case& c : cases) {
    TStepsHolder holder;
    // Add() runs first, as part of the argument, and the multiplication by 0 turns its index into
    // 0, so this adds the step and fetches it in one expression.
    auto* step = holder.Steps()->Items(0 * holder.Steps()->Add()->Index());
    // All six parameters get a value, so that the expected text proves the command alone decides
    // which one is stored.
    step->SetControl(QStringLiteral("C"));
    step->SetPoint(QStringLiteral("P"));
    step->SetMethod(QStringLiteral("M"));
    step->SetNotify(QStringLiteral("N"));
    step->SetmSeconds(250);
    step->SetSelectDocIndex(-4);
    step->SetCmd(c.cmd);
    const QByteArray text = Classes::ObjectResourceToText(Classes::WriteComponentRes("R", &holder));
    EXPECT_EQ(text.toStdString(),
              std::string("object TStepsHolder\n  Steps = <\n    item\n      ") + c.stored +
                  "\n    end>\nend\n");

    TStepsHolder back;
    Classes::ReadComponentRes(Classes::ObjectTextToResource(text), &back);
    ASSERT_EQ(back.Steps()->Count(), 1);
    TFilerMacroItem* read = back.Steps()->Items(0);
    EXPECT_EQ(read->Cmd(), c.cmd);
    // Counts the parameters that are not at their empty or zero default. Exactly one may have come
    // back, the one the command uses.
    const int parameters = !read->Control().isEmpty() + !read->Point().isEmpty() +
                           !read->Method().isEmpty() + !read->Notify().isEmpty() +
                           (read->mSeconds() != 0) + (read->SelectDocIndex() != 0);
    EXPECT_EQ(parameters, 1) << c.stored;
  }
  TStepsHolder empty_text;
  empty_text.Steps()->Add();
  // A step nobody has touched still stores its command, mcNotify, while its empty Notify parameter
  // is left out.
  EXPECT_EQ(Classes::ObjectResourceToText(Classes::WriteComponentRes("R", &empty_text)),
            QByteArray("object TStepsHolder\n  Steps = <\n    item\n      Cmd = mcNotify\n    "
                       "end>\nend\n"));
}

// ---- Reading ----------------------------------------------------------------------------------

TEST(StoredList, ReadsBackWhatItWroteAndWritesTheSameText) {
  RecordingDocs docs;
  FillSample(docs);
  QByteArray all_bytes;
  // The counter is an int because a char could never reach 256. The page gets each byte value
  // twice, 512 bytes in all, including zero, quotes, line breaks and the high half.
  for (int b = 0; b < 256; ++b) all_bytes += char(b);
  docs.DocList()->Items(2)->SetRTFText(all_bytes + all_bytes);
  const QByteArray text = docs.DocList()->WriteText();

  RecordingDocs back;
  back.DocList()->ReadText(text);
  EXPECT_EQ(back.DocList()->WriteText(), text);
  // A page without a title is shown by its index, so "#20" is page 2 at level 0.
  EXPECT_EQ(back.Outline(), "Help 'one'0 Да1 #20");
  EXPECT_EQ(back.DocList()->Items(2)->RTFText(), all_bytes + all_bytes);
  EXPECT_EQ(back.DocList()->SelIndex(), 1);
  EXPECT_EQ(back.History(), "");
}

TEST(StoredList, MissingValuesTakeTheirDefaultsAndLevelsAreCorrected) {
  RecordingDocs docs;
  docs.DocList()->ReadText(
      "object TDocsCompCont\n"
      "  List = <\n"
      "    item\n"
      "      RTF = 'x'\n"
      "    end\n"
      "    item\n"
      "      Level = 2\n"
      "    end>\n"
      "end\n");
  ASSERT_EQ(docs.DocList()->Count(), 2);
  const TDoc* page = docs.DocList()->Items(0);
  EXPECT_EQ(page->Title(), QString());
  EXPECT_EQ(page->Level(), 0);
  EXPECT_EQ(page->RTFText(), QByteArray("x"));
  EXPECT_TRUE(page->Visible());
  EXPECT_EQ(page->ImageIndex(), -1);
  EXPECT_EQ(page->StateIndex(), -1);
  EXPECT_EQ(page->Tag(), 0);
  EXPECT_EQ(page->MacroNext()->Count(), 0);
  // A page can be at most one level deeper than the page before it: the stored 2 follows a page at
  // level 0 and becomes 1.
  EXPECT_EQ(docs.DocList()->Items(1)->Level(), 1);
  EXPECT_EQ(docs.DocList()->SelectedDoc(), nullptr);
}

// ---- The lines buffer -------------------------------------------------------------------------

TEST(DocLines, AnEditOfTheBufferReadsTheListAgain) {
  RecordingDocs docs;
  docs.Build({{"A", 0}});
  TStringList* lines = docs.DocList()->Lines();
  ASSERT_EQ(lines->Strings(0), QStringLiteral("object TDocsCompCont"));
  ASSERT_EQ(lines->Strings(3), QStringLiteral("      Title = 'A'"));

  // Put changes the buffer and at once reads the whole text into the list again, so the page built
  // from the old text is replaced.
  lines->Put(3, QStringLiteral("      Title = 'Z'"));
  EXPECT_EQ(docs.Outline(), "Z0");

  // One line at a time the text is not well formed: the first insertion fails and changes nothing.
  EXPECT_EQ(Raised([&] { lines->Insert(2, QStringLiteral("    item")); }),
            "'=' expected on line 5");
  EXPECT_EQ(docs.Outline(), "Z0");
  // The failed insertion left its line in the buffer even though the list kept its pages. It has
  // to be taken out again, or each later edit would read the same malformed text.
  lines->Delete(2);

  lines->BeginUpdate();
  lines->Insert(2, QStringLiteral("    item"));
  lines->Insert(3, QStringLiteral("      Title = 'New'"));
  lines->Insert(4, QStringLiteral("    end"));
  // Cleared only after the insertions, so that what is logged next comes from EndUpdate alone. One
  // old page exists, so a single "deleted" entry means a single read.
  docs.log.clear();
  lines->EndUpdate();
  EXPECT_EQ(docs.Outline(), "New0 Z0");
  EXPECT_EQ(docs.log.filter(QStringLiteral("deleted")).size(), 1) << "read once";

  // Null lines behave like empty text and raise the same error that an empty string gives in
  // ReadText.
  EXPECT_EQ(Raised([&] { docs.DocList()->SetLines(nullptr); }), "Unexpected end of text on line 1");
}

// ---- Errors -----------------------------------------------------------------------------------

TEST(TextFormErrors, TextThatCannotBeReadRaisesAndLeavesTheListAlone) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"", "Unexpected end of text on line 1"},
      {"object TDocsCompCont\n  List = <>\n", "Unexpected end of text on line 3"},
      {"object TDocsCompCont\n  Foo = 1\nend",
       "Could not read internal TDocs component from stream."},
      {"object X: TFoo\nend", "Could not read internal TDocs component from stream."},
      {"object TDocsCompCont\n  Selected = 'x'\nend",
       "Could not read internal TDocs component from stream."},
      {"object TDocsCompCont\n  OnChange = Docs1Change\nend",
       "Could not read internal TDocs component from stream."},
      {"object TDocsCompCont\n  object X: TFoo\n  end\nend",
       "Could not read internal TDocs component from stream."},
  };
  for (const Case& c : cases) {
    // A fresh sample for each case, so that one failing case cannot upset the next.
    RecordingDocs docs;
    FillSample(docs);
    EXPECT_EQ(Raised([&] { docs.DocList()->ReadText(QByteArray(c.text)); }), c.error) << c.text;
    EXPECT_EQ(docs.DocList()->WriteText().toStdString(), kSampleText) << c.text;
  }
}

TEST(TextFormErrors, ErrorsInsideTheStoredListAreShownAndReadingGoesOn) {
  struct Case {
    const char* item;
    const char* message;
  } cases[] = {
      {"Foo = 1", "Property Foo does not exist on line 4"},
      {"Level = 'x'", "Invalid property value on line 4"},
      {"Level = 4294967296", "Invalid property value on line 4"},
      {"Visible = 1", "Invalid property value on line 4"},
      {"Title = nil", "Invalid property value on line 4"},
      {"MacroNext = 5", "Invalid property value on line 4"},
      {"MacroNext = < item Cmd = mcWrong end >", "Invalid property value on line 4"},
      {"MacroNext = < item mSeconds = -1 end >", "Invalid property value on line 4"},
      {"MacroNext.Foo = 1", "Property MacroNext.Foo does not exist on line 4"},
  };
  for (const Case& c : cases) {
    MessageCapture messages;
    RecordingDocs docs;
    FillSample(docs);
    const std::string text = std::string("object TDocsCompCont\n  List = <\n    item\n      ") +
                             c.item + "\n    end>\n  Selected = 0\nend\n";
    EXPECT_EQ(Raised([&] { docs.DocList()->ReadText(QByteArray::fromStdString(text)); }),
              "(nothing raised)")
        << c.item;
    EXPECT_EQ(messages.shown, QStringList{QLatin1String(c.message)}) << c.item;
    // Unlike an error that raises, this one does not bring the old pages back: the three sample
    // pages are gone and the faulty item is not kept. Selected = 0 then has no page to select, and
    // the list must still pass its audit.
    EXPECT_EQ(docs.DocList()->Count(), 0) << c.item;
    EXPECT_EQ(docs.DocList()->Audit(), QString()) << c.item;
  }
}

TEST(TextFormErrors, AValueThatIsNotAListChangesNothingInTheComponent) {
  MessageCapture messages;
  TDocListHost host(nullptr);
  host.DocList()->AddDoc(0);
  Classes::ReadComponentRes(
      Classes::ObjectTextToResource("object TDocsCompCont\n  List = 5\n  Selected = 0\nend"),
      &host);
  // The number is passed over without a message and the existing page stays. Reading goes on to
  // Selected, which applies to that page.
  EXPECT_EQ(host.DocList()->Count(), 1);
  EXPECT_EQ(host.DocList()->SelIndex(), 0);
  EXPECT_TRUE(messages.shown.isEmpty());
}

TEST(TextFormErrors, PagesBuiltBeforeAFailingPageStay) {
  MessageCapture messages;
  RecordingDocs docs;  // no form: a stored step cannot become a live one here
  docs.DocList()->ReadText(
      "object TDocsCompCont\n"
      "  List = <\n"
      "    item\n"
      "      Title = 'A'\n"
      "    end\n"
      "    item\n"
      "      Title = 'B'\n"
      "      MacroNext = <\n"
      "        item\n"
      "          Cmd = mcSleep\n"
      "          mSeconds = 5\n"
      "        end>\n"
      "    end\n"
      "    item\n"
      "      Title = 'C'\n"
      "    end>\n"
      "end\n");
  EXPECT_EQ(messages.shown.size(), 1);
  // Page B stays although its step failed, but reading of the list ends there, so C is never
  // added.
  EXPECT_EQ(docs.Outline(), "A0 B0");
  EXPECT_EQ(docs.DocList()->Audit(), QString());
}

TEST(TextFormErrors, TheListNamesWhatItCannotDo) {
  MessageCapture messages;
  TDocList loose(nullptr);
  EXPECT_EQ(Raised([&] { loose.ReadText(QByteArray("object TDocsCompCont\nend")); }),
            "Could not create an internal TDocs component.");
  EXPECT_EQ(Raised([&] { loose.WriteText(); }), "Class TDocList: Object does not have an owner.");

  // A live step the stored form cannot take.
  RecordingDocs docs;
  docs.Build({{"A", 0}});
  // The pointer is not kept: the item joins the page's collection through its constructor, where
  // the write below meets it.
  new TOwnedObjectCollectionItem(docs.Page("A")->MacroBack());
  // The step costs the whole list, page A included: an empty collection is written and the failure
  // is shown as a message, not raised.
  EXPECT_EQ(Classes::ObjectResourceToText(Classes::WriteComponentRes("R", &docs)).toStdString(),
            "object Docs1: TDocsCompCont\n  List = <>\nend\n");
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("Could not write DocList resource.")});

  // A component that stores a list it does not have.
  class TNoList : public TComponent {
   public:
    // A local class cannot have Q_OBJECT, so this one inherits its meta object from its base, and
    // the text below names TComponent.
    TNoList() : TComponent(nullptr) {}
    void DefineProperties(TFiler& filer) override {
      DefineDocListProperties(
          filer, nullptr, [] { return -1; }, [](int) {});
    }
  } no_list;
  EXPECT_EQ(Raised([&] {
              Classes::ReadComponentRes(
                  Classes::ObjectTextToResource("object TComponent\n  List = <>\nend"), &no_list);
            }),
            "No doclist.");
}

// Every truncation and many one-byte changes of a good text either read into a sound list or
// raise one of the named errors, leaving the list as it was.
TEST(TextFormErrors, DamagedTextNeverCorruptsTheList) {
  RecordingDocs sample;
  FillSample(sample);
  // Makes this text differ from the one docs holds, so a partly applied read would show up. The
  // two quotes in the data also put doubled quotes within reach of the damage below.
  sample.DocList()->Items(0)->SetRTFText(QByteArray("{\\rtf1 it''s}\r\n"));
  const QByteArray good = sample.DocList()->WriteText();
  // Damage inside the list is shown as a message and not raised. The messages are captured but not
  // compared, since their number depends on where the damage falls.
  MessageCapture messages;
  RecordingDocs docs;
  FillSample(docs);
  const QByteArray before = docs.DocList()->WriteText();

  auto check = [&](const QByteArray& text, const std::string& what) {
    // Only these two exception types count as a proper refusal. Any other one leaves the lambda
    // and fails the test.
    try {
      docs.DocList()->ReadText(text);
    } catch (const EParserError&) {
      EXPECT_EQ(docs.DocList()->WriteText(), before) << what;
      return;
    } catch (const EDocList&) {
      EXPECT_EQ(docs.DocList()->WriteText(), before) << what;
      return;
    }
    // The text was accepted, perhaps with another meaning, so its content cannot be predicted and
    // only the soundness of the list is checked.
    EXPECT_EQ(docs.DocList()->Audit(), QString()) << what;
    // Puts the known pages back. Otherwise the next text that raises would be compared with
    // whatever this one left behind.
    docs.DocList()->ReadText(before);
  };
  // Stops one byte short of the whole text, so each piece really is cut; length 0 gives empty
  // text.
  for (qsizetype length = 0; length < good.size(); ++length)
    check(good.left(length), "first " + std::to_string(length) + " bytes");
  // Each byte is replaced in turn by characters that matter to the parser: string, list and
  // character code marks, a digit, a letter, a line break and a zero byte. A replacement equal to
  // the original byte just reads the good text.
  for (qsizetype i = 0; i < good.size(); ++i)
    for (char replacement : {'\0', '\'', '<', '>', '9', '#', '=', 'x', '\n'}) {
      QByteArray damaged = good;
      damaged[i] = replacement;
      // The replacement is reported as a number because a zero byte or line break would garble the
      // message.
      check(damaged, "byte " + std::to_string(i) + " as " + std::to_string(int(replacement)));
    }
}

}  // namespace

#include "storedform_test.moc"
