/*
 * Drives the hint dialog with simulated clicks and keys and checks its text, its bevel pixels, its
 * refusal of indices outside 1 to 5 and the ways it closes. Each test builds its own dialog on the
 * face list the fixture has filled. Modal tests hand RunModal two callbacks: the first opens the
 * dialog, the second acts on it while it is open. What the second sees is copied into locals and
 * checked after the run, because the dialog is closed by then.
 */
#include "dialogs/Unit2.h"

#include <gtest/gtest.h>

#include <QTest>
#include <stdexcept>

#include "controls/LMDLabel.h"
#include "controls/LMDMMButton.h"
#include "dialogs/DialogHarness.h"
#include "logic/Names.h"
#include "platform/BitmapImage.h"

namespace {

using dialogtest::Crop;
using dialogtest::RunModal;

class Form2Test : public ::testing::Test {
 protected:
  Form2Test() { dialogtest::AddMainWindowFaces(faces_); }
  TLMDImageList faces_;
};

TEST_F(Form2Test, ShowsTheHintOfTheTaskAndVariantUntilOkIsClicked) {
  struct Case {
    int task, variant;
    const char* text;
  };
  const Case cases[] = {
      {1, 1, "треугольник  ИЛИ  круг"},
      {3, 1, "круг  ИСКЛЮЧАЮЩЕЕ ИЛИ  круг  ИСКЛЮЧАЮЩЕЕ ИЛИ  круг"},
      {5, 2, "квадрат  НЕ  треугольник  НЕ  треугольник  НЕ  квадрат"},
      {1, 1, "треугольник  ИЛИ  круг"},  // reused: the short text replaces the long one
  };
  TForm2 dialog(&faces_);
  for (const Case& c : cases) {
    SCOPED_TRACE("task " + std::to_string(c.task) + ", variant " + std::to_string(c.variant));
    QString title, text;
    raster::Bitmap label;
    const dialogtest::ModalRun run = RunModal(
        dialog, [&] { dialog.ShowHintFor(c.task, c.variant); },
        [&] {
          title = dialog.windowTitle();
          text = dialog.LMDLabel1->Caption();
          // The grab has to come before the click, which closes the dialog. The crop is 331 by 101
          // pixels, so (0, 0) is the label's first pixel and (330, 100) its last.
          label = Crop(GrabBitmap(dialog), 10, 70, 331, 101);
          QTest::mouseClick(dialog.LMDMMButton1, Qt::LeftButton);
        });
    EXPECT_TRUE(run.seen_modal) << "the dialog never showed modally";
    EXPECT_FALSE(run.force_closed) << "a click on ОК did not close the dialog";
    EXPECT_EQ(title, QString::fromUtf8(figuron::kHintCaption.source));
    EXPECT_EQ(text, QString::fromUtf8(c.text));

    // Every letter lies inside the bevel, clear of its edges: nothing of the hint is cut off.
    const QRect inside(TLMDLabel::kBevelWidth + 1, TLMDLabel::kBevelWidth + 1,
                       331 - 2 * TLMDLabel::kBevelWidth - 2, 101 - 2 * TLMDLabel::kBevelWidth - 2);
    long long ink = 0;
    // The scan leaves out the bevel, whose pixels would count as letters. With a bevel of width w
    // it covers x from w to 330 - w, while the rectangle above covers w + 1 to 329 - w: a letter
    // pixel touching the bevel is scanned and fails.
    for (int y = TLMDLabel::kBevelWidth; y < 101 - TLMDLabel::kBevelWidth; ++y)
      for (int x = TLMDLabel::kBevelWidth; x < 331 - TLMDLabel::kBevelWidth; ++x)
        if (label.PixelAt(x, y) != clBtnFace) {
          ++ink;
          EXPECT_TRUE(inside.contains(x, y))
              << "letter pixel at the edge (" << x << ", " << y << "): the text is cut off";
        }
    // Without this an empty label would pass, since the check above runs for letter pixels alone.
    EXPECT_GT(ink, 100) << "no text drawn";
  }
}

TEST_F(Form2Test, HintLabelHasADoubleLoweredBevel) {
  TForm2 dialog(&faces_);
  const raster::Bitmap label = Crop(GrabBitmap(dialog), 10, 70, 331, 101);
  struct Probe {
    int x, y;
    raster::Pixel colour;
    const char* where;
  };
  // 330 and 100 are the last column and row, 165 and 50 the middles, and the inner ring lies one
  // pixel further in. Its right and bottom sides have the face colour, which the hint test takes
  // for background.
  const Probe probes[] = {
      {0, 0, clBtnShadow, "outer ring, top left"},
      {165, 0, clBtnShadow, "outer ring, top"},
      {0, 50, clBtnShadow, "outer ring, left"},
      {330, 50, clBtnHighlight, "outer ring, right"},
      {165, 100, clBtnHighlight, "outer ring, bottom"},
      {1, 1, cl3DDkShadow, "inner ring, top left"},
      {165, 1, cl3DDkShadow, "inner ring, top"},
      {329, 50, clBtnFace, "inner ring, right"},
      {165, 99, clBtnFace, "inner ring, bottom"},
  };
  for (const Probe& p : probes)
    EXPECT_EQ(label.PixelAt(p.x, p.y), p.colour) << p.where << " at (" << p.x << ", " << p.y << ")";
}

TEST_F(Form2Test, TaskOrVariantOutside1To5ThrowsWithoutShowing) {
  // One index just past a limit with the other valid, then both wrong, so neither check can hide
  // behind the other.
  const std::pair<int, int> bad[] = {{0, 1}, {6, 1}, {1, 0}, {1, 6}, {-1, -1}};
  TForm2 dialog(&faces_);
  for (const auto& [task, variant] : bad) {
    SCOPED_TRACE("task " + std::to_string(task) + ", variant " + std::to_string(variant));
    // EXPECT_THROW catches the exception inside the first callback, so it does not travel through
    // RunModal. The second callback would close a dialog that opened after all.
    const dialogtest::ModalRun run = RunModal(
        dialog, [&] { EXPECT_THROW(dialog.ShowHintFor(task, variant), std::out_of_range); },
        [&] { dialog.accept(); });
    EXPECT_FALSE(run.seen_modal) << "the dialog showed for a task that does not exist";
  }
}

TEST_F(Form2Test, EnterClosesButOtherKeysDoNot) {
  TForm2 dialog(&faces_);
  bool open_after_other_keys = false;
  const dialogtest::ModalRun run = RunModal(
      dialog, [&] { dialog.ShowHintFor(2, 3); },
      [&] {
        // The keys go to the control that has the focus, as typed ones would, or to the dialog
        // itself when no child has it.
        QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
        QTest::keyClick(target, Qt::Key_A);
        QTest::keyClick(target, Qt::Key_Down);
        // Sampled before Return is sent, since Return closes the dialog and would hide which key
        // did it.
        open_after_other_keys = dialog.isVisible();
        QTest::keyClick(target, Qt::Key_Return);
      });
  EXPECT_TRUE(run.seen_modal);
  EXPECT_TRUE(open_after_other_keys) << "a key other than Enter closed the dialog";
  EXPECT_FALSE(run.force_closed) << "Enter did not close the dialog";
}

TEST_F(Form2Test, OkButtonShowsTheMainWindowsFaces) {
  TForm2 dialog(&faces_);
  dialogtest::ExpectButtonShowsFaces(dialog, *dialog.LMDMMButton1, {98, 185}, faces_);
}

}  // namespace
