// Pointer walks and mouse steps with the window system's own pointer, on a private X server.
#include <gtest/gtest.h>
#include <QCursor>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "docs/DesignPoint.h"
#include "docs/Docs.h"
#include "docs/component/MacroWidgets.h"
#include "tests/docs/DocsTesting.h"
#include "tests/docs/PointerRecording.h"

// A const at namespace scope is local to its file by default; this declaration gives the
// definition below external linkage, so other code can link to it. The value is width, height and
// colour depth.
extern const char* const kXvfbScreen;
const char* const kXvfbScreen = "1024x768x24";

namespace {

using pointertest::Text;

class TClickForm : public QWidget, public TCustomForm {
  Q_OBJECT
  Q_INTERFACES(TCustomForm)

 public:
  TClickForm() {
    setGeometry(120, 90, 300, 200);
    button = new QPushButton(QStringLiteral("OK"), this);
    button->setObjectName(QStringLiteral("Button1"));
    button->setGeometry(40, 50, 75, 25);
    Classes::InsertComponent(this, button);
    connect(button, &QPushButton::clicked, this, [this] { ++clicks; });
  }
  QPushButton* button;
  int clicks = 0;
};

// Where the real pointer is at each pause of a walk; nobody waits.
class PointerAtPauses {
 public:
  // The sleeper captures this object, so the object must live as long as walks may pause; the
  // destructor puts the earlier sleeper back.
  PointerAtPauses()
      : previous_(Pointer::SetSleeper([this](quint32) { seen.push_back(QCursor::pos()); })) {
    InstallWidgetMacros();
  }
  ~PointerAtPauses() { Pointer::SetSleeper(previous_); }
  std::vector<QPoint> seen;

 private:
  Pointer::TSleeper previous_;
};

// The way is 3 pixels left and 4 up, so 5 long, and the pointer is seen at five positions, the
// last being the target.
TEST(RealPointer, WalksThroughTheWorkedPositions) {
  PointerAtPauses pauses;
  QCursor::setPos(103, 104);
  ASSERT_EQ(QCursor::pos(), QPoint(103, 104));
  MovePointerTo(100, 100, 0);
  EXPECT_EQ(Text(pauses.seen), "102,104 102,103 101,102 101,101 100,100");
  EXPECT_EQ(QCursor::pos(), QPoint(100, 100));
}

TEST(RealPointer, AWalkWithRealPausesEndsWhereItShould) {
  // No recorder is used here, so the widget functions are installed directly and the sleeper
  // already in place does the waiting.
  InstallWidgetMacros();
  QCursor::setPos(300, 300);
  MovePointerTo(310, 300, 1);
  EXPECT_EQ(QCursor::pos(), QPoint(309, 300)) << "a straight walk ends one pixel short";
}

TEST(RealPointer, APageMacroWalksToTheButtonAndClicksIt) {
  PointerAtPauses pauses;
  TClickForm form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  docstest::RecordingDocs docs(&form);
  docs.DocList()->ReadText(
      "object TDocsCompCont\n"
      "  List = <\n"
      "    item\n"
      "      MacroNext = <\n"
      "        item\n"
      "          Cmd = mcMouseToControl\n"
      "          Control = 'Button1'\n"
      "        end\n"
      "        item\n"
      "          Cmd = mcMouseDown\n"
      "          Control = 'Button1'\n"
      "        end\n"
      "        item\n"
      "          Cmd = mcMouseUp\n"
      "          Control = 'Button1'\n"
      "        end>\n"
      "    end>\n"
      "end\n");
  ASSERT_EQ(docs.DocList()->Count(), 1);
  // Half of the button's 75 by 25 pixels, rounded down, is 37,12. Starting 60 right of and 80
  // below it makes the way 100 long, hence the 100 pauses.
  const QPoint centre = form.button->mapToGlobal(QPoint(37, 12));
  QCursor::setPos(centre + QPoint(60, 80));
  docs.DocList()->Items(0)->MacroNext()->Run();
  EXPECT_EQ(QCursor::pos(), centre);
  EXPECT_EQ(pauses.seen.size(), 100u);
  EXPECT_EQ(form.clicks, 1);
}

}  // namespace

#include "pointer_xvfbtest.moc"
