/*
 * Checks the help dialog as its stored form builds it, then in use: which page and caption it
 * shows, where the page is scrolled to, how it closes and when it offers a demonstration. Most
 * behaviour is tried through RunModal, whose first callback calls ShowPage and whose second acts
 * on the open dialog and copies out what has to be compared. Pages are numbered 0 to 2 in the
 * dialog's document component, and a test that shows several in a row relies on the dialog keeping
 * its state between calls.
 */
#include "dialogs/Unit7.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <vector>

#include "controls/LMDMMButton.h"
#include "dialogs/DialogHarness.h"
#include "docs/component/DocsComponent.h"
#include "logic/Names.h"
#include "objects/Filer.h"
#include "platform/Fonts.h"
#include "support/Rendered.h"
#include "tests/docs/DocsTesting.h"

namespace {

using dialogtest::RunModal;

// The face list is declared before the dialog, so it is built first and destroyed last. The dialog
// gets its address while the list is still empty, since the constructor's body adds the faces
// afterwards; the button must therefore show faces that were added after the dialog was made.
class Form7Test : public ::testing::Test {
 protected:
  Form7Test() { dialogtest::AddMainWindowFaces(faces_); }
  // The text comes out as UTF-8, the encoding the Russian literals are compared in, so positions
  // and substr lengths count bytes and not letters.
  std::string Shown() const { return dialog_.RichEdit1->toPlainText().toStdString(); }
  QScrollBar* Bar() const { return dialog_.RichEdit1->verticalScrollBar(); }

  TLMDImageList faces_;
  TForm7 dialog_{&faces_};
};

TEST_F(Form7Test, IsLaidOutAsStoredAndShowsPageZeroFromTheStart) {
  EXPECT_EQ(dialog_.size(), QSize(391, 380));
  EXPECT_EQ(dialog_.windowTitle(), QStringLiteral("Методические указания"));
  EXPECT_EQ(dialog_.font().family(), QStringLiteral("Courier New"));
  EXPECT_EQ(dialog_.font().pixelSize(), 16);
  EXPECT_FALSE(dialog_.font().bold());

  const QTextEdit* view = dialog_.RichEdit1;
  EXPECT_EQ(view->geometry(), QRect(10, 10, 371, 301));
  EXPECT_TRUE(view->isReadOnly());
  EXPECT_EQ(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_NE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(dialog_.LMDMMButton1->geometry(), QRect(125, 325, 150, 40));
  EXPECT_EQ(dialog_.LMDMMButton1->text(), QStringLiteral("ОК"));

  const TDocs* docs = dialog_.Docs1;
  EXPECT_EQ(docs->RichEdit(), view);
  EXPECT_EQ(docs->DocDisplay(), nullptr);
  EXPECT_FALSE(docs->ForceVisible());
  EXPECT_FALSE(docs->UpWhenBack());
  // No handler is stored for any of the five events: one that was set would make the whole
  // expression true.
  EXPECT_FALSE(docs->OnChange() || docs->OnGetData() || docs->OnDeletion() || docs->OnSelection() ||
               docs->OnUpdate());
  // Stops the test on another count, because the loop below reads pages 0 to 2 by index.
  ASSERT_EQ(docs->Count(), 3);
  for (int i = 0; i < 3; ++i) {
    const TDoc* page = docs->DocList()->Items(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(page->Title(), QString());
    EXPECT_EQ(page->Level(), 0);
    EXPECT_TRUE(page->Visible());
    EXPECT_EQ(page->ImageIndex(), -1);
    EXPECT_EQ(page->StateIndex(), -1);
    EXPECT_EQ(page->Tag(), 0);
    // Counts cannot be negative, so a sum of 0 means that each of the three navigation macros is
    // empty.
    EXPECT_EQ(page->MacroBack()->Count() + page->MacroNext()->Count() + page->MacroPrev()->Count(),
              0);
    EXPECT_EQ(page->MacroDemo()->Count() > 0, i != 2) << "the two help pages have demonstrations";
  }
  // The dialog is not on screen here, so isVisible would be false for every child. isVisibleTo
  // asks whether the button would appear if the dialog were shown.
  EXPECT_FALSE(dialog_.LMDMMButton2->isVisibleTo(&dialog_));
  EXPECT_EQ(docs->SelIndex(), 0);
  // Page 0 is selected by the stored form, and that first selection must not become a place to go
  // back to.
  EXPECT_TRUE(docs->DocList()->History().isEmpty());
  // rfind with position 0 can match at the very start alone, which makes it a test for a prefix; a
  // heading further down gives npos.
  EXPECT_EQ(Shown().rfind("Назначение", 0), 0u) << Shown().substr(0, 80);
  EXPECT_EQ(view->textCursor().position(), 0);
}

// A short page shows the bar too, so all pages wrap at the same width.
TEST_F(Form7Test, EveryPageHasTheVerticalScrollBarAndWrapsAtOneWidth) {
  std::vector<int> widths;
  for (int page = 0; page < 3; ++page) {
    // The page is selected through the component, without ShowPage, and the dialog is shown
    // without a modal loop. The events have to be processed before the bars and the viewport width
    // are read, so that the layout has settled.
    dialog_.Docs1->SetSelIndex(page);
    dialog_.show();
    QApplication::processEvents();
    EXPECT_TRUE(Bar()->isVisible()) << "page " << page;
    EXPECT_FALSE(dialog_.RichEdit1->horizontalScrollBar()->isVisible()) << "page " << page;
    widths.push_back(dialog_.RichEdit1->viewport()->width());
    dialog_.hide();
  }
  EXPECT_EQ(widths, std::vector<int>(3, widths[0]));
}

TEST_F(Form7Test, TheStoredFormReadsBackToTheSameText) {
  QFile stored(QString::fromLatin1(TForm7::kFormResource));
  ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
  // Compares byte for byte, so a property that is dropped, added, reordered or written with
  // another value on the way through the dialog shows up here.
  EXPECT_EQ(dialog_.WriteFormText().toStdString(), stored.readAll().toStdString());
}

// A stored form sets only what the dialog's classes store: a property of the toolkit's widgets
// (a style sheet or a page in HTML that would make Qt open files, a dialog left disabled) is
// refused as an unknown one, on its line, before Qt acts on it. The texts are seeds of the form
// fuzzer.
TEST_F(Form7Test, AStoredFormSetsNoPropertyOfTheToolkitsWidgets) {
  const struct {
    const char* seed;
    const char* error;
  } cases[] = {
      {"style_sheet_url.txt", "Property StyleSheet does not exist on line 3"},
      {"tool_tip.txt", "Property ToolTip does not exist on line 3"},
      {"enabled_false.txt", "Property Enabled does not exist on line 3"},
      {"window_modality.txt", "Property WindowModality does not exist on line 3"},
      {"html_img.txt", "Property Html does not exist on line 4"},
  };
  // The page and the modality are noted before the first seed is read, to be compared after the
  // last: a refused property must leave no trace even when several forms are read into one dialog.
  const QString html = dialog_.RichEdit1->toHtml();
  const Qt::WindowModality modality = dialog_.windowModality();
  for (const auto& c : cases) {
    QFile seed(QStringLiteral(FIGURON_SOURCE_DIR "/tests/dialogs/corpus/form7/") +
               QLatin1String(c.seed));
    ASSERT_TRUE(seed.open(QIODevice::ReadOnly)) << c.seed;
    const QByteArray text = seed.readAll();
    // The reader raises at the refused property, and Raised turns the error into its message. An
    // accepted property would give "(nothing raised)" and fail.
    EXPECT_EQ(docstest::Raised([&] {
                Classes::ReadComponentRes(Classes::ObjectTextToResource(text), &dialog_);
              }),
              c.error)
        << c.seed;
  }
  EXPECT_EQ(dialog_.styleSheet(), QString());
  EXPECT_EQ(dialog_.toolTip(), QString());
  EXPECT_TRUE(dialog_.isEnabled());
  EXPECT_EQ(dialog_.windowModality(), modality);
  EXPECT_EQ(dialog_.RichEdit1->toHtml(), html);
  EXPECT_EQ(dialog_.windowTitle(), QStringLiteral("Help")) << "what came before stays read";
}

TEST_F(Form7Test, EachCallerShowsItsPageUnderItsCaption) {
  struct Case {
    const char* caller;
    figuron::HelpPage page;
    const char* heading;
  };
  const Case cases[] = {
      {"N42Click", figuron::kFreeModeHelp, "Помощь"},
      {"N6Click", figuron::kReferenceHelp, "Назначение"},
      {"N11Click", figuron::kMethodsHelp, "О методических указаниях"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caller);
    QString title;
    std::string shown;
    QWidget* focus = nullptr;
    const dialogtest::ModalRun run = RunModal(
        dialog_, [&] { dialog_.ShowPage(QString::fromUtf8(c.page.caption.source), c.page.index); },
        [&] {
          title = dialog_.windowTitle();
          shown = Shown();
          // Taken before the click on the button, which could move the focus away from the view.
          focus = dialog_.focusWidget();
          QTest::mouseClick(dialog_.LMDMMButton1, Qt::LeftButton);
        });
    EXPECT_TRUE(run.seen_modal);
    EXPECT_FALSE(run.force_closed) << "ОК did not close the dialog";
    EXPECT_EQ(title, QString::fromUtf8(c.page.caption.source));
    EXPECT_EQ(shown.rfind(c.heading, 0), 0u) << shown.substr(0, 80);
    EXPECT_EQ(focus, dialog_.RichEdit1) << "the view has the focus when the dialog opens";
  }
}

TEST_F(Form7Test, TheSamePageKeepsItsPlaceAnotherIsShownFromTheTop) {
  struct Step {
    int index;
    bool from_top;
  };
  // F1 twice, then help, instructions, help.
  const Step steps[] = {{0, true}, {0, false}, {2, true}, {0, true}};
  bool first = true;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.index);
    int value = -1, expected = -1;
    RunModal(
        dialog_, [&] { dialog_.ShowPage(QStringLiteral("Справка"), step.index); },
        [&] {
          // The position is read before the callback scrolls. The expected half is worked out from
          // the bar's present range, which in the second step is the range of the same page as
          // before.
          value = Bar()->value();
          expected = step.from_top ? 0 : Bar()->maximum() / 2;
          // Scroll into the page before closing, as a pupil reading it would.
          Bar()->setValue(Bar()->maximum() / 2);
          dialog_.close();
        });
    if (first) {
      // With nothing to scroll, half the range would be 0 and a kept place could not be told from
      // the top.
      ASSERT_GT(Bar()->maximum(), 0) << "page 0 is longer than the view";
    }
    first = false;
    EXPECT_EQ(value, expected);
  }
}

TEST_F(Form7Test, OkEnterEscapeAndTheCloseBoxCloseIt) {
  using Close = std::function<void(TForm7&)>;
  // The keys are sent to the view, which has the focus when the dialog opens, so they must close
  // the dialog from inside a text widget. Return and the keypad's Enter are different key codes in
  // Qt and are tried separately.
  const std::pair<const char*, Close> ways[] = {
      {"ОК", [](TForm7& d) { QTest::mouseClick(d.LMDMMButton1, Qt::LeftButton); }},
      {"close box", [](TForm7& d) { d.close(); }},
      {"Enter in the view", [](TForm7& d) { QTest::keyClick(d.RichEdit1, Qt::Key_Return); }},
      {"Enter on the keypad", [](TForm7& d) { QTest::keyClick(d.RichEdit1, Qt::Key_Enter); }},
      {"Escape", [](TForm7& d) { QTest::keyClick(d.RichEdit1, Qt::Key_Escape); }},
  };
  for (const auto& [name, close] : ways) {
    SCOPED_TRACE(name);
    const dialogtest::ModalRun run = RunModal(
        dialog_, [&] { dialog_.ShowPage(QStringLiteral("Справка"), 1); }, [&] { close(dialog_); });
    EXPECT_TRUE(run.seen_modal);
    EXPECT_FALSE(run.force_closed);
    EXPECT_FALSE(dialog_.isVisible());
  }
}

TEST_F(Form7Test, OtherKeysNeitherCloseItNorChangeThePage) {
  // Can be taken before the dialog opens because page 0 is already loaded, and it is the page
  // shown below.
  const std::string before = Shown();
  bool still_open = false;
  const dialogtest::ModalRun run = RunModal(
      dialog_, [&] { dialog_.ShowPage(QStringLiteral("Справка"), 0); },
      [&] {
        for (Qt::Key key : {Qt::Key_A, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Delete})
          QTest::keyClick(dialog_.RichEdit1, key);
        still_open = dialog_.isVisible();
        dialog_.close();
      });
  EXPECT_TRUE(run.seen_modal);
  EXPECT_TRUE(still_open);
  EXPECT_EQ(Shown(), before) << "the view is read-only";
}

TEST_F(Form7Test, ShowOffersAPagesDemonstrationBesideOk) {
  // The button needs both an offer from the caller and a demonstration on the page. Page 2 has no
  // steps, so {2, true} shows none; pages 0 and 1 have steps but show none when the caller does
  // not offer them.
  const struct {
    int index;
    bool offered;
    bool shown;
  } cases[] = {
      {0, true, true}, {1, true, true}, {2, true, false}, {0, false, false}, {1, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.index << (c.offered ? "" : ", in a series"));
    bool shown = false;
    QRect ok, show;
    RunModal(
        dialog_, [&] { dialog_.ShowPage(QStringLiteral("Справка"), c.index, c.offered); },
        [&] {
          // Visibility is read before Return, since a closed dialog has no visible children.
          shown = dialog_.LMDMMButton2->isVisible();
          ok = dialog_.LMDMMButton1->geometry();
          show = dialog_.LMDMMButton2->geometry();
          QTest::keyClick(dialog_.RichEdit1, Qt::Key_Return);
        });
    EXPECT_EQ(shown, c.shown);
    if (c.shown) {
      // The two alike, centred together.
      EXPECT_EQ(ok, QRect(40, 325, 150, 40));
      // Two buttons of 150 with a gap of 10 take 310 of the 391 pixels: 40 are left on one side
      // and 41 on the other.
      EXPECT_EQ(show, QRect(200, 325, 150, 40));
      EXPECT_EQ(dialog_.LMDMMButton2->text(), QStringLiteral("Показать"));
    } else {
      EXPECT_EQ(ok, QRect(125, 325, 150, 40)) << "\"ОК\" alone is centred";
    }
    EXPECT_EQ(dialog_.size(), QSize(391, 380));
  }
}

TEST_F(Form7Test, ShowClosesTheDialogAndABrokenDemonstrationIsReportedNotRun) {
  // Without the main window the steps find nothing to walk to: the error is shown, nothing
  // crashes and the dialog stays usable.
  docstest::MessageCapture messages;
  const dialogtest::ModalRun run = RunModal(
      dialog_,
      [&] {
        dialog_.ShowPage(QString::fromUtf8(figuron::kFreeModeHelp.caption.source),
                         figuron::kFreeModeHelp.index);
      },
      [&] { QTest::mouseClick(dialog_.LMDMMButton2, Qt::LeftButton); });
  EXPECT_TRUE(run.seen_modal);
  EXPECT_FALSE(run.force_closed) << "\"Показать\" closes the dialog";
  EXPECT_TRUE(messages.shown.isEmpty()) << "the demonstration waits for the message loop";
  // qWaitFor runs the event loop for up to 2000 ms, which lets the waiting demonstration start and
  // fail. The capture declared at the top must still be alive here, or the message would go to the
  // handler it replaced.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.shown.isEmpty(); }, 2000));
  // The component's English message, after a line in the trainer's language.
  EXPECT_EQ(messages.shown.join(QLatin1Char('|')).toStdString(),
            "Демонстрация остановлена из-за ошибки в её шагах.\n"
            "Invalid argument in macro Docs1.DocList[1].MacroDemo on line 0.");
}

TEST_F(Form7Test, OkShowsTheMainWindowsFaces) {
  dialog_.show();
  dialogtest::ExpectButtonShowsFaces(dialog_, *dialog_.LMDMMButton1, {125, 325}, faces_);
  dialog_.hide();
}

// The stored form is parsed once and read into every dialog made: a dialog made after another is
// gone shows what the first showed, "Показать" and all, at pixel ratios 1 and 2.
TEST(Form7Made, ADialogMadeAfterAnotherShowsTheSamePixels) {
  TLMDImageList main_faces;
  dialogtest::AddMainWindowFaces(main_faces);
  for (const int ratio : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "pixel ratio " << ratio);
    std::vector<QImage> shown;
    // The dialog is local to the loop body, so the first is destroyed before the second is made,
    // and its image has to be taken within the round.
    for (int made = 0; made < 2; ++made) {
      TForm7 dialog(&main_faces);
      // The button is hidden in a newly made dialog, so its pixels would be missing from the
      // comparison without this.
      dialog.LMDMMButton2->show();
      shown.push_back(Rendered(dialog, ratio));
    }
    EXPECT_TRUE(shown[0] == shown[1]) << "the second dialog shows other pixels";
  }
}

}  // namespace
