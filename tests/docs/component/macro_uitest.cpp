// Macro steps acting on widgets: the pointer walks to a control's centre and to a design point,
// presses and releases reach the control under the pointer, a repaint paints.
#include "docs/Macro.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "docs/DesignPoint.h"
#include "docs/Docs.h"
#include "tests/docs/DocsTesting.h"
#include "tests/docs/MacroTesting.h"
#include "tests/docs/PointerTesting.h"

namespace {

using namespace Macro;
using docstest::Label;
using docstest::RecordingDocs;
using macrotest::StepSpec;
using pointertest::RecordedPointer;

// A control that counts how often it was painted.
class TPaintCounter : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

// A form with a button whose click handler logs, a design point, a paint counter and a component
// that is no control.
class TMacroForm : public QWidget, public TCustomForm {
  Q_OBJECT
  Q_INTERFACES(TCustomForm)

 public:
  TMacroForm() {
    setObjectName(QStringLiteral("Form1"));
    setGeometry(50, 40, 400, 300);
    button = new QPushButton(QStringLiteral("OK"), this);
    button->setObjectName(QStringLiteral("Button1"));
    button->setGeometry(100, 80, 75, 25);
    Classes::InsertComponent(this, button);
    connect(button, &QPushButton::clicked, this,
            [this] { calls << QStringLiteral("Button1Click"); });
    paint_box = new TPaintCounter(this);
    paint_box->setObjectName(QStringLiteral("PaintBox1"));
    paint_box->setGeometry(10, 10, 20, 20);
    Classes::InsertComponent(this, paint_box);
    point = new TDesignPoint(this);
    point->SetName(QStringLiteral("DesignPoint1"));
    point->SetLeft(10);
    point->SetTop(-20);
    plain = new TComponent(this);
    plain->SetName(QStringLiteral("Plain1"));
  }

  QPushButton* button;
  TPaintCounter* paint_box;
  TDesignPoint* point;
  TComponent* plain;
  QStringList calls;
};

class Macros : public ::testing::Test {
 protected:
  Macros() : docs(&form) {
    docs.Build({{"A", 0}, {"B", 0}, {"C", 0}, {"D", 0}, {"E", 0}});
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
  }

  TDoc* PageA() const { return docs.DocList()->Items(0); }

  static TMacroItem* Add(TCustomMacro* macro, const StepSpec& spec) {
    return macrotest::AddStep(macro, spec);
  }

  // What steps did, in one line: handler calls, the selected page, the pointer, the pauses, the
  // button's down state and the paints.
  std::string Effects() const {
    QStringList parts = form.calls;
    if (docs.DocList()->SelectedDoc())
      parts << QStringLiteral("selected ") + Label(docs.DocList()->SelectedDoc());
    if (!recorded.pointer.moves.empty()) {
      const QPoint at = form.mapFromGlobal(recorded.pointer.pos);
      parts << QStringLiteral("pointer %1,%2").arg(at.x()).arg(at.y());
    }
    // A walk pauses after each pixel: one entry per run of equal pauses.
    for (std::size_t i = 0; i < recorded.pauses.size(); ++i)
      if (i == 0 || recorded.pauses[i] != recorded.pauses[i - 1])
        parts << QStringLiteral("pause %1").arg(recorded.pauses[i]);
    if (form.button->isDown()) parts << QStringLiteral("button down");
    if (form.paint_box && form.paint_box->paints != paints_before_)
      parts << QStringLiteral("painted %1").arg(form.paint_box->paints - paints_before_);
    return parts.join(QStringLiteral(", ")).toStdString();
  }
  void ForgetEffects() {
    form.calls.clear();
    docs.DocList()->SetSelIndex(-1);
    recorded.Start(form.mapToGlobal(QPoint(3, 4)));
    paints_before_ = form.paint_box ? form.paint_box->paints : 0;
  }

  RecordedPointer recorded;
  TMacroForm form;
  RecordingDocs docs;

 private:
  int paints_before_ = 0;
};

TEST_F(Macros, WidgetStepsActOnTheFormsWidgets) {
  form.point->SetSleepPerPixel(1);
  macrotest::ExpectTries(
      PageA()->MacroNext(),
      {
          {{mcMouseToControl, "Button1"}, true, "pointer 137,92, pause 5"},
          {{mcMouseToPoint, "DesignPoint1"}, true, "pointer 10,-20, pause 1"},
          // The pointer is not on the button: the press lands beside it.
          {{mcMouseDown, "Button1"}, true, ""},
          {{mcRepaint, "PaintBox1"}, true, "painted 1"},
          // The toolkit's slots of a widget form are no handlers of it.
          {{mcExecute, "close"}, false, ""},
          {{mcExecute, "hide"}, false, ""},
      },
      [&] {
        if (form.button->isDown()) SendMouseUp(form.button);
        ForgetEffects();
      },
      [&] { return Effects(); });
  EXPECT_TRUE(form.isVisible());
}

TEST_F(Macros, PressAndReleaseReachTheButtonAtThePointer) {
  TCustomMacro* macro = PageA()->MacroNext();
  Add(macro, {mcMouseToControl, "Button1"});
  Add(macro, {mcMouseDown, "Button1"});
  Add(macro, {mcMouseUp, "Button1"});
  ForgetEffects();
  macro->Run();
  EXPECT_EQ(Effects(), "Button1Click, pointer 137,92, pause 5");

  // Pressed on the button and released away from it: no click.
  ForgetEffects();
  macro->Items(2)->SetCmd(mcMouseToPoint);
  macro->Items(2)->Point()->SetText(QStringLiteral("DesignPoint1"));
  Add(macro, {mcMouseUp, "Button1"});
  macro->Run();
  EXPECT_TRUE(form.calls.isEmpty()) << form.calls.join(QLatin1Char(' ')).toStdString();
}

// A page read from its stored form whose MacroNext walks to the button, presses and releases it:
// the button's click handler runs.
TEST_F(Macros, APageWalksToAButtonAndClicksIt) {
  RecordingDocs read(&form);
  read.DocList()->ReadText(
      "object TDocsCompCont\n"
      "  List = <\n"
      "    item\n"
      "      Title = 'Demo'\n"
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
      "          Cmd = mcRepaint\n"
      "          Control = 'PaintBox1'\n"
      "        end\n"
      "        item\n"
      "          Cmd = mcMouseUp\n"
      "          Control = 'Button1'\n"
      "        end>\n"
      "    end>\n"
      "end\n");
  TCustomMacro* macro = read.DocList()->Items(0)->MacroNext();
  ASSERT_EQ(macro->Count(), 4);
  ForgetEffects();
  recorded.Start(form.mapToGlobal(QPoint(237, 192)));  // 100 px right of and below the centre
  macro->Run();
  EXPECT_EQ(Effects(), "Button1Click, pointer 137,92, pause 5, painted 1");
  EXPECT_EQ(recorded.pointer.moves.size(), 141u);
}

}  // namespace

#include "macro_uitest.moc"
