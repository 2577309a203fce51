/*
 * Drives TForm8 through its real modal loop and checks what it shows, how it sizes itself and how
 * it closes. ShowAndRecord opens the dialog, copies its state into a Shown while the loop runs,
 * then clicks the button, so the assertions work on copies after the dialog has closed. Expected
 * values are worked out separately: icons from the platform style, widths from font metrics, and
 * line positions from the rows of drawn pixels. Several tests reuse one dialog for a series of
 * inputs, so that state left from an earlier showing would be noticed.
 */
#include "dialogs/Unit8.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTest>
#include <optional>

#include "controls/Image.h"
#include "controls/LMDMMButton.h"
#include "controls/Label.h"
#include "dialogs/DialogHarness.h"
#include "platform/BitmapImage.h"
#include "platform/Fonts.h"

namespace {

using dialogtest::Crop;
using dialogtest::RunModal;

const QString kSuccess = QStringLiteral("Рисунок получился!");
// The CR LF matters: ShowAndRecord splits the label's caption at LF and the comparison expects no
// CR in the pieces, so the dialog has to drop the CR on the way to its label.
const QString kVictory = QStringLiteral("Поздравляем с успехом!\r\nВаши очки: 330.");
const QString kFailure = QStringLiteral("Рисунок существенно\r\nотличается от образца.");

class Form8Test : public ::testing::Test {
 protected:
  // Runs before each test body. As a fixture member the list also outlives the dialogs, which are
  // locals of the test bodies and are given its address.
  Form8Test() { dialogtest::AddMainWindowFaces(faces_); }
  TLMDImageList faces_;
};

// The platform icon at 32 x 32 on the dialog's colour.
raster::Bitmap StandardIcon(QStyle::StandardPixmap kind) {
  QImage image(32, 32, QImage::Format_RGB32);
  // The fill comes first so that the icon's transparent and half-transparent pixels blend with the
  // dialog's colour, as they do on the dialog itself.
  image.fill(ToQColor(clBtnFace));
  QPainter painter(&image);
  painter.drawPixmap(0, 0, QApplication::style()->standardIcon(kind).pixmap(QSize(32, 32), 1.0));
  painter.end();
  return FromQImage(image);
}

// What the dialog showed while it was open.
struct Shown {
  QString title;
  QStringList lines;
  raster::Bitmap picture;
  raster::Bitmap icon_area;  // the dialog's pixels under Image1
  QRect label;
  // The size without the window frame; outer_width includes it, and their difference gives the
  // frame's share of the width.
  QSize client;
  int outer_width = 0;
};

// Shows the dialog with InitializeAndShow, records it, and closes it with a click on its button.
Shown ShowAndRecord(TForm8& dialog, const QString& text, const QString& caption, int code) {
  Shown shown;
  const dialogtest::ModalRun run = RunModal(
      dialog, [&] { dialog.InitializeAndShow(text, caption, code); },
      [&] {
        shown.title = dialog.windowTitle();
        shown.lines = dialog.LMDSimpleLabel1->Caption().split(u'\n');
        shown.picture = dialog.Image1->Picture();
        shown.icon_area = Crop(GrabBitmap(dialog), 69, 13, 32, 32);
        shown.label = dialog.LMDSimpleLabel1->geometry();
        shown.client = dialog.size();
        shown.outer_width = dialog.frameGeometry().width();
        // The click comes last because it ends the modal loop; the values above have to be read
        // while the dialog is still open.
        QTest::mouseClick(dialog.LMDMMButton1, Qt::LeftButton);
      });
  // EXPECT rather than ASSERT, since a fatal googletest assertion cannot be used in a function
  // that returns a value.
  EXPECT_TRUE(run.seen_modal) << "the dialog never showed modally";
  EXPECT_FALSE(run.force_closed) << "a click on Продолжить did not close the dialog";
  return shown;
}

TEST_F(Form8Test, ShowsCaptionLinesAndTheIconOfEachCode) {
  struct Case {
    int code;
    // Empty where the code stands for no icon, so the picture must be empty and its area plain.
    std::optional<QStyle::StandardPixmap> icon;
  };
  // One reused dialog: an unknown code after a known one must clear the icon shown before.
  const Case cases[] = {
      {64, QStyle::SP_MessageBoxInformation},
      {0, std::nullopt},
      {16, QStyle::SP_MessageBoxCritical},
      {32, QStyle::SP_MessageBoxQuestion},
      {48, QStyle::SP_MessageBoxWarning},
      {99, std::nullopt},
      {-64, std::nullopt},
  };
  TForm8 dialog(&faces_);
  std::vector<raster::Bitmap> icons;
  for (const Case& c : cases) {
    SCOPED_TRACE("icon code " + std::to_string(c.code));
    const Shown shown = ShowAndRecord(dialog, kFailure, QStringLiteral("Попробуй еще!"), c.code);
    EXPECT_EQ(shown.title, QStringLiteral("Попробуй еще!"));
    EXPECT_EQ(shown.lines, (QStringList{QStringLiteral("Рисунок существенно"),
                                        QStringLiteral("отличается от образца.")}));
    if (c.icon) {
      // The same image is compared twice: with the picture the control holds, and with the pixels
      // that reach the dialog, which would differ if the icon were scaled or misplaced.
      const raster::Bitmap expected = StandardIcon(*c.icon);
      EXPECT_EQ(shown.picture, expected) << "not the platform's icon";
      EXPECT_EQ(shown.icon_area, expected) << "the icon is not shown at (69, 13)";
      icons.push_back(shown.picture);
    } else {
      EXPECT_TRUE(shown.picture.IsEmpty()) << "an unknown code keeps a picture";
      EXPECT_EQ(shown.icon_area.CountNot(clBtnFace), 0) << "something is drawn where no icon is";
    }
  }
  // One picture for each of 64, 16, 32 and 48. The pairwise check then covers six pairs; without
  // it, a style giving two kinds the same image would pass the comparisons above.
  ASSERT_EQ(icons.size(), 4u);
  for (std::size_t i = 0; i < icons.size(); ++i)
    for (std::size_t j = i + 1; j < icons.size(); ++j)
      EXPECT_FALSE(icons[i] == icons[j]) << "two codes show the same icon: " << i << ", " << j;
}

// The label's width: the longest line of the text (CR LF between lines, the first of equally long
// lines) followed by two spaces, measured in the dialog's big font.
int MeasuredWidth(const QString& text) {
  QString longest;
  // Length is counted in characters, not pixels. For kFailure the lines have 19 and 22 characters,
  // so the second is measured. An empty text leaves an empty line, and the result is the width of
  // the two spaces alone.
  for (const QString& line : text.split(QStringLiteral("\r\n")))
    if (line.size() > longest.size()) longest = line;
  return QFontMetrics(BigFont()).horizontalAdvance(longest + QStringLiteral("  "));
}

TEST_F(Form8Test, WidthFitsTheLongestLineAndStaysWithin800) {
  const QString long_line = QString(QStringLiteral("очень длинная строка ")).repeated(5);
  // One reused dialog, so the width also has to shrink again after the long text.
  const QString texts[] = {kSuccess, kVictory, kFailure, long_line + QStringLiteral("\r\nкоротко"),
                           kSuccess, QString()};
  TForm8 dialog(&faces_);
  for (const QString& text : texts) {
    SCOPED_TRACE(text.toStdString());
    const Shown shown = ShowAndRecord(dialog, text, QStringLiteral("Успех!"), 64);
    // The frame's width depends on the platform, so it is taken from the shown window instead of
    // being assumed.
    const int frame = shown.outer_width - shown.client.width();
    // The 180 is the label's left edge at 170 plus a margin of 10 on the right. A measured width
    // of 250 gives a client width of 430 and a label 250 wide; with a frame of 8, a long text
    // stops at 792 and its label at 612.
    const int client = std::min(MeasuredWidth(text) + 180, 800 - frame);
    EXPECT_EQ(shown.client, QSize(client, 111));
    EXPECT_EQ(shown.label, QRect(170, 10, client - 180, 91));
    EXPECT_LE(shown.outer_width, 800);
  }
  // The long text really reached the cap, and the trainer's texts stay far below it.
  EXPECT_GT(MeasuredWidth(long_line) + 180, 800);
  EXPECT_LT(MeasuredWidth(kVictory) + 180, 500);
}

// Bands of rows holding pixels other than `background`, each with its leftmost and rightmost
// such pixel.
struct InkBand {
  // All four bounds are inclusive.
  int top, bottom, left, right;
};
// Scans row by row, joining neighbouring rows with ink into one band; a row without ink ends it.
// Ink in rows 5 to 18 and 25 to 36 gives two bands, so a text line counts as one band only if no
// blank row crosses it.
std::vector<InkBand> InkBands(const raster::Bitmap& b, raster::Pixel background) {
  std::vector<InkBand> bands;
  bool open = false;
  for (int y = 0; y < b.Height(); ++y) {
    int left = -1, right = -1;
    for (int x = 0; x < b.Width(); ++x)
      if (b.PixelAt(x, y) != background) {
        if (left < 0) left = x;
        right = x;
      }
    if (left < 0) {
      open = false;
      continue;
    }
    if (!open) bands.push_back({y, y, left, right});
    // Taken after the push_back, which may move the vector's elements. For a band's first row the
    // min and max below change nothing.
    InkBand& band = bands.back();
    band.bottom = y;
    band.left = std::min(band.left, left);
    band.right = std::max(band.right, right);
    open = true;
  }
  return bands;
}

TEST_F(Form8Test, VictoryTextShowsTwoCentredLines) {
  TForm8 dialog(&faces_);
  raster::Bitmap label;
  RunModal(
      dialog, [&] { dialog.InitializeAndShow(kVictory, QStringLiteral("Победа!"), 64); },
      [&] {
        label = Crop(GrabBitmap(dialog), 170, 10, dialog.LMDSimpleLabel1->width(), 91);
        dialog.accept();
      });
  const std::vector<InkBand> bands = InkBands(label, clBtnFace);
  // Fatal, because the code below indexes both bands.
  ASSERT_EQ(bands.size(), 2u) << "expected the two lines one under the other";
  const QFontMetrics metrics(BigFont());
  const int first = metrics.horizontalAdvance(QStringLiteral("Поздравляем с успехом!"));
  const int second = metrics.horizontalAdvance(QStringLiteral("Ваши очки: 330."));
  // Centring moves the shorter line right by half the difference in width: 220 and 140 pixels
  // would give 40, and more than 36 is accepted. Left-aligned lines would give about 0.
  EXPECT_GT(bands[1].left - bands[0].left, (first - second) / 2 - 4)
      << "the short line is not centred";
  for (const InkBand& band : bands) {
    // Doubling the centre avoids half pixels. Ink from 20 to 229 gives 250, an exact match for a
    // label 250 wide; the tolerance of 6 allows 3 pixels off centre.
    const int twice_centre = band.left + band.right + 1;
    EXPECT_NEAR(twice_centre, label.Width(), 6)
        << "line at rows " << band.top << ".." << band.bottom << " spans x " << band.left << ".."
        << band.right << " in a label " << label.Width() << " wide";
  }
}

TEST_F(Form8Test, IsModalAndEachClosingActionEndsIt) {
  struct Case {
    const char* name;
    std::function<void(TForm8&)> close;
  };
  auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Captures by value, since the returned function runs long after the call to key has ended.
    return [k, modifiers](TForm8& dialog) {
      // Keys go to the focused child as they would from a keyboard, or to the dialog itself if
      // nothing has the focus.
      QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
      QTest::keyClick(target, k, modifiers);
    };
  };
  const Case cases[] = {
      {"click on Продолжить", [](TForm8& d) { QTest::mouseClick(d.LMDMMButton1, Qt::LeftButton); }},
      {"Enter", key(Qt::Key_Return)},
      {"keypad Enter", key(Qt::Key_Enter, Qt::KeypadModifier)},
      {"Escape", key(Qt::Key_Escape)},
      {"close box", [](TForm8& d) { d.close(); }},
  };
  // Declared before the dialog so that it is destroyed after it.
  QWidget owner;
  owner.setGeometry(60, 40, 792, 554);
  owner.show();
  TForm8 dialog(&faces_, &owner);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool still_open_after_other_keys = false;
    QPoint centre_offset;
    const dialogtest::ModalRun run = RunModal(
        dialog, [&] { dialog.InitializeAndShow(kVictory, QStringLiteral("Победа!"), 64); },
        [&] {
          centre_offset = dialog.frameGeometry().center() - owner.frameGeometry().center();
          key(Qt::Key_A)(dialog);
          key(Qt::Key_F1)(dialog);
          // Read before the closing action, so a dialog closed by A or F1 is told apart from one
          // closed by the action under test.
          still_open_after_other_keys = dialog.isVisible();
          c.close(dialog);
        });
    EXPECT_TRUE(run.seen_modal);
    EXPECT_TRUE(still_open_after_other_keys) << "a key other than Enter or Escape closed it";
    EXPECT_FALSE(run.force_closed) << "the action did not close the dialog";
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_LE(centre_offset.manhattanLength(), 2) << "not centred over the main window: off by "
                                                  << centre_offset.x() << ", " << centre_offset.y();
  }
}

// The fixture's list goes both to the dialog and to the check, so the button is compared with the
// very faces it was given.
TEST_F(Form8Test, ButtonShowsTheMainWindowsFaces) {
  TForm8 dialog(&faces_);
  dialogtest::ExpectButtonShowsFaces(dialog, *dialog.LMDMMButton1, {10, 58}, faces_);
}

}  // namespace
