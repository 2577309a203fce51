// The trainer on a desktop, as a pupil meets it: the splash and the free-mode help page with their
// exact titles, a stamp in free drawing, F1, a task of a series failed and then solved with the
// verdict dialogs, and the whole device-pixel ratio on scaled desktops. Everything is done through
// the X server and judged from what it shows.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "acceptance/AcceptanceX.h"
#include "acceptance/TrainerOnScreen.h"
#include "logic/Composition.h"
#include "logic/OperationKind.h"
#include "logic/Shapes.h"
#include "logic/TargetTable.h"
#include "logic/Targets.h"
#include "support/PupilMoves.h"

namespace {

using namespace acceptance;

long long CountOf(const raster::Bitmap& bitmap, raster::Pixel colour) {
  return static_cast<long long>(bitmap.Width()) * bitmap.Height() - bitmap.CountNot(colour);
}

// What a click of `shape` with `operation` at area point (x, y) makes of `picture`.
void StampOnto(raster::Bitmap& picture, int shape, int operation, int x, int y) {
  figuron::ApplyStamp(picture, *figuron::MakeShapeStamp(shape, figuron::kShapeBlue), x, y,
                      operation);
}

TEST(Desktop, FreeDrawingStampAndF1) {
  XServer server("1024x768x24");
  ASSERT_TRUE(server.Ok());
  Program figuron(server);
  const auto trainer = StartToFreeMode(server, "free");
  ASSERT_TRUE(trainer);
  EXPECT_EQ(trainer->Ratio(), 1);
  EXPECT_EQ(trainer->Window().width, 792);

  // OR is down from the start; the square is picked and stamped at the area's centre.
  trainer->ClickClient(ShapeButton(figuron::skSquare));
  trainer->ClickArea(250, 217);
  Pause(500ms);
  raster::Bitmap expected(figuron::kWorkAreaWidth, figuron::kWorkAreaHeight);
  StampOnto(expected, figuron::skSquare, figuron::okOr, 250, 217);
  const raster::Bitmap area = trainer->Area();
  SaveShot(Grab(server, trainer->Window()), "free-stamp");
  EXPECT_EQ(CountOf(area, figuron::kShapeBlue), CountOf(expected, figuron::kShapeBlue));
  EXPECT_EQ(CountOf(area, figuron::kShapeBlue) + CountOf(area, figuron::kSurface),
            figuron::kWorkAreaWidth * figuron::kWorkAreaHeight)
      << "the area shows more than the square on its surface";

  // F1 pressed on the keyboard in the main window opens the general help page.
  Focus(server, trainer->Window());
  PressKey(server, XK_F1);
  const auto help = WaitForWindow(server, kReferenceHelpTitle, 10s);
  ASSERT_TRUE(help) << DescribeWindows(server);
  SaveShot(Grab(server, *help), "free-f1-help");
  // The read-only view keeps its context menu (in Russian); a look at it, then it is dismissed.
  ClickAt(server, help->x + 195, help->y + 160, 3);
  Pause(700ms);
  SaveShot(Grab(server, help->x, help->y, help->width + 200, help->height),
           "free-help-context-menu");
  PressKey(server, XK_Escape);
  Pause(300ms);
  ASSERT_TRUE(WaitForWindow(server, kReferenceHelpTitle, 0s)) << "Escape closed the help page";
  ReadAndClick(server, kReferenceHelpTitle, kHelpOkButton, trainer->Ratio());

  // "Выход" ends the program at once, with status 0.
  trainer->PickSettingsItem(0);
  const auto status = figuron.WaitForExit(10s);
  ASSERT_TRUE(status) << "still running after \"Выход\": " << DescribeWindows(server);
  EXPECT_TRUE(status->exited && status->code == 0)
      << "exit code " << status->code << ", signal " << status->signal;
}

TEST(Desktop, ASeriesTaskFailedThenSolved) {
  XServer server("1024x768x24");
  ASSERT_TRUE(server.Ok());
  Program figuron(server);
  const auto trainer = StartToFreeMode(server, "series");
  ASSERT_TRUE(trainer);

  trainer->ClickClient(kStartButton);
  Pause(500ms);
  trainer->ClickClient(kHintButton);
  ASSERT_TRUE(WaitForWindow(server, kHintTitle, 10s)) << DescribeWindows(server);
  SaveShot(Grab(server, 0, 0, server.Width(), server.Height()), "series-hint");
  ReadAndClick(server, kHintTitle, kHintOkButton, trainer->Ratio());
  // An empty picture is far from any target.
  trainer->ClickClient(kDoneButton);
  ASSERT_TRUE(WaitForWindow(server, "Попробуй еще!", 10s)) << DescribeWindows(server);
  SaveShot(Grab(server, 0, 0, server.Width(), server.Height()), "series-failed");
  ReadAndClick(server, "Попробуй еще!", kContinueButton, trainer->Ratio());

  // Which of the five first targets the overlay shows.
  const figuron::TargetPicture* target = FirstTargetShown(trainer->Area());
  ASSERT_NE(target, nullptr) << "the area shows none of the first targets";

  // The target's stamps, clicked as a pupil would: operation, shape, the point in the area. After
  // the series starts OR is down; each stamp releases both buttons.
  const auto stamps = testsupport::PupilStamps(target->task, target->variant);
  for (std::size_t i = 0; i < stamps.size(); ++i) {
    if (i > 0 || stamps[i].operation != figuron::okOr)
      trainer->ClickClient(OperationButton(stamps[i].operation));
    trainer->ClickClient(ShapeButton(stamps[i].shape));
    trainer->ClickArea(stamps[i].at.x, stamps[i].at.y);
  }
  Pause(300ms);
  SaveShot(Grab(server, trainer->Window()), "series-built");
  trainer->ClickClient(kDoneButton);
  ASSERT_TRUE(WaitForWindow(server, "Успех!", 10s)) << DescribeWindows(server);
  SaveShot(Grab(server, 0, 0, server.Width(), server.Height()), "series-solved");
  ReadAndClick(server, "Успех!", kContinueButton, trainer->Ratio());
  EXPECT_TRUE(figuron.Running());
}

// A desktop's own scale and the ratio the trainer must pick: the whole one nearest to the desktop's
// (150 % is 2), lowered until the window fits.
struct ScaledDesktop {
  const char* screen;
  int xft_dpi;
  int ratio;
  const char* name;
};

void PrintTo(const ScaledDesktop& desktop, std::ostream* out) {
  *out << desktop.screen << " at Xft.dpi " << desktop.xft_dpi;
}

class ScaledDesktopTest : public ::testing::TestWithParam<ScaledDesktop> {};

TEST_P(ScaledDesktopTest, EveryWindowIsDrawnAtTheWholeRatioThatFits) {
  const ScaledDesktop& param = GetParam();
  XServer server(param.screen);
  ASSERT_TRUE(server.Ok());
  server.SetXftDpi(param.xft_dpi);
  Program figuron(server);
  const int r = param.ratio;
  const auto splash = WaitForWindow(server, "О программе");
  ASSERT_TRUE(splash) << DescribeWindows(server) << "\n" << figuron.StandardError();
  EXPECT_EQ(splash->width, 472 * r);
  EXPECT_EQ(splash->height, 298 * r);
  const auto help = WaitForWindow(server, kFreeModeHelpTitle);
  ASSERT_TRUE(help) << DescribeWindows(server);
  EXPECT_EQ(help->width, 391 * r);
  EXPECT_EQ(help->height, 380 * r);
  const auto main = WaitForWindow(server, "Фигурон", 0s);
  ASSERT_TRUE(main);
  EXPECT_EQ(main->width, 792 * r);
  EXPECT_LE(main->x + main->width, server.Width());
  EXPECT_LE(main->y + main->height, server.Height());
  SaveShot(Grab(server, 0, 0, server.Width(), server.Height()),
           std::string("scaled-") + param.name);

  // The working area's surface begins exactly R x 106 device pixels right of the window's left
  // edge, in every row of its top band (above the dialog): the frames around it are whole blocks.
  TrainerOnScreen trainer(server, *main);
  const QImage shot = Grab(server, *main);
  const int top = trainer.Y(acceptance::kWorkArea.y) - main->y;
  for (int y = top; y < top + 20 * r; ++y) {
    int first = 0;
    while (first < shot.width() && (shot.pixel(first, y) & 0xffffff) != figuron::kSurface) ++first;
    ASSERT_EQ(first, acceptance::kWorkArea.x * r) << "row " << y;
  }
  const int left = acceptance::kWorkArea.x * r + 10;
  int row = 0;
  while (row < shot.height() && (shot.pixel(left, row) & 0xffffff) != figuron::kSurface) ++row;
  EXPECT_EQ(row, top) << "the area's top edge";
  ReadAndClick(server, kFreeModeHelpTitle, kHelpOkButton, r);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, ScaledDesktopTest,
    ::testing::Values(ScaledDesktop{"2048x1536x24", 192, 2, "Large_200_percent"},
                      ScaledDesktop{"1920x1080x24", 192, 1, "FullHd_200_percent"},
                      ScaledDesktop{"1920x1080x24", 144, 1, "FullHd_150_percent"},
                      ScaledDesktop{"2560x1440x24", 144, 2, "Qhd_150_percent"},
                      ScaledDesktop{"3840x2160x24", 120, 1, "Uhd_125_percent"},
                      ScaledDesktop{"3200x2000x24", 144, 2, "Large_150_percent"},
                      ScaledDesktop{"2560x1800x24", 288, 3, "Small_300_percent"},
                      ScaledDesktop{"1599x1200x24", 192, 1, "Narrow_200_percent"}),
    [](const auto& info) { return std::string(info.param.name); });

// At one ratio the help page is the same picture whatever the desktop's own scale: its text, sized
// in points, grows with the ratio alone and fits the page's view as it does at 100 %.
struct SameRatio {
  const char* screen;
  int xft_dpi, other_xft_dpi;
  const char* name;
};

void PrintTo(const SameRatio& desktops, std::ostream* out) {
  *out << desktops.screen << " at Xft.dpi " << desktops.xft_dpi << " and "
       << desktops.other_xft_dpi;
}

class SameRatioTest : public ::testing::TestWithParam<SameRatio> {};

TEST_P(SameRatioTest, TheHelpPageLooksTheSameAtEitherScale) {
  const SameRatio& param = GetParam();
  XServer server(param.screen), other(param.screen);
  ASSERT_TRUE(server.Ok() && other.Ok());
  server.SetXftDpi(param.xft_dpi);
  other.SetXftDpi(param.other_xft_dpi);
  Program figuron(server), other_figuron(other);
  const XServer* servers[] = {&server, &other};
  const int dpis[] = {param.xft_dpi, param.other_xft_dpi};
  QImage pages[2];
  for (int i = 0; i < 2; ++i) {
    const auto help = WaitForWindow(*servers[i], kFreeModeHelpTitle);
    ASSERT_TRUE(help) << DescribeWindows(*servers[i]);
    Pause(1s);
    pages[i] = Grab(*servers[i], *help);
    SaveShot(pages[i], std::string("same-ratio-") + param.name + "-" + std::to_string(dpis[i]));
  }
  ASSERT_EQ(pages[0].size(), pages[1].size())
      << pages[0].width() << " x " << pages[0].height() << " against " << pages[1].width() << " x "
      << pages[1].height();
  int differing = 0;
  for (int y = 0; y < pages[0].height(); ++y)
    for (int x = 0; x < pages[0].width(); ++x)
      differing += (pages[0].pixel(x, y) & 0xffffff) != (pages[1].pixel(x, y) & 0xffffff);
  EXPECT_EQ(differing, 0) << "pixels of the help page that differ between the two scales";
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, SameRatioTest,
    ::testing::Values(SameRatio{"2560x1440x24", 144, 192, "Ratio_2_at_150_and_200_percent"},
                      SameRatio{"1920x1080x24", 144, 96, "Ratio_1_at_150_and_100_percent"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
