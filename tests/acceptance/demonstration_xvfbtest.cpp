// The help pages' demonstrations as a pupil meets them: "Показать" on the free-mode help page
// closes it, the real pointer walks over the main window and the picture it stamps stays on the
// screen; the general help's demonstration stops at once when the pupil clicks.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "acceptance/AcceptanceX.h"
#include "acceptance/TrainerOnScreen.h"
#include "logic/Composition.h"
#include "logic/OperationKind.h"
#include "logic/Shapes.h"

namespace {

using namespace acceptance;

// "Показать" of the help-page dialog, at ratio 1.
constexpr ClientPoint kShowButton{332, 345};

// The area as the screen shows `picture`: blue where the picture is, the surface elsewhere.
raster::Bitmap Shown(const raster::Bitmap& picture) {
  raster::Bitmap shown(picture.Width(), picture.Height());
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      shown.Row(y)[x] =
          picture.Row(y)[x] == figuron::kShapeBlue ? figuron::kShapeBlue : figuron::kSurface;
  return shown;
}

int Differing(const raster::Bitmap& a, const raster::Bitmap& b) {
  int differ = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) differ += a.Row(y)[x] != b.Row(y)[x];
  return differ;
}

// A picture of stamps at the area's centre, where the demonstrations walk to.
raster::Bitmap Stamped(std::initializer_list<std::pair<int, int>> shape_and_operation) {
  raster::Bitmap picture(figuron::kWorkAreaWidth, figuron::kWorkAreaHeight);
  for (const auto& [shape, operation] : shape_and_operation)
    figuron::ApplyStamp(picture, *figuron::MakeShapeStamp(shape, figuron::kShapeBlue),
                        figuron::kWorkAreaWidth / 2, figuron::kWorkAreaHeight / 2, operation);
  return Shown(picture);
}

bool WaitUntil(const std::function<bool()>& done, Seconds timeout) {
  for (Seconds waited{0}; waited < timeout; waited += 200ms) {
    if (done()) return true;
    Pause(200ms);
  }
  return done();
}

TEST(Demonstration, ShowPlaysThePageOnTheMainWindowAndAClickStopsIt) {
  XServer server("1024x768x24");
  ASSERT_TRUE(server.Ok());
  Program figuron(server);
  const auto help = WaitForWindow(server, kFreeModeHelpTitle, 30s);
  ASSERT_TRUE(help) << DescribeWindows(server) << "\n" << figuron.StandardError();
  const auto main = WaitForWindow(server, "Фигурон", 0s);
  ASSERT_TRUE(main);
  const TrainerOnScreen trainer(server, *main);
  ASSERT_EQ(trainer.Ratio(), 1);
  // The pupil reads the free-mode page, then presses "Показать".
  SaveShot(Grab(server, *help), "demonstration-offered");
  Pause(kReadingPause);
  ClickAt(server, help->x + kShowButton.x, help->y + kShowButton.y);
  ASSERT_TRUE(WaitForWindowGone(server, kFreeModeHelpTitle)) << "\"Показать\" closes the page";
  EXPECT_TRUE(WaitUntil([&] { return Differing(trainer.Area(), Stamped({})) == 0; }, 2s))
      << "the main window, empty, shows again while the demonstration begins";

  // The real pointer walks: it is somewhere else a moment later.
  Pause(300ms);
  const auto early = PointerPosition(server);
  Pause(300ms);
  EXPECT_NE(PointerPosition(server), early) << "the pointer walks during the demonstration";

  // A circle with OR, then a square with XOR over it: the square's four corners stay.
  const raster::Bitmap corners =
      Stamped({{figuron::skCircle, figuron::okOr}, {figuron::skSquare, figuron::okXor}});
  const bool built = WaitUntil([&] { return Differing(trainer.Area(), corners) == 0; }, 40s);
  SaveShot(Grab(server, trainer.Window()), "demonstration-free-mode");
  ASSERT_TRUE(built) << Differing(trainer.Area(), corners)
                     << " pixels differ from the four corners of a square";
  const auto rest = PointerPosition(server);
  Pause(2s);
  EXPECT_EQ(PointerPosition(server), rest) << "the demonstration has ended";
  EXPECT_EQ(Differing(trainer.Area(), corners), 0) << "the picture it made stays";

  // F1 in free mode: the general help offers its demonstration too. The pupil starts it and
  // clicks while the pointer walks.
  Focus(server, trainer.Window());
  PressKey(server, XK_F1);
  const auto general = WaitForWindow(server, kReferenceHelpTitle, 10s);
  ASSERT_TRUE(general) << DescribeWindows(server);
  Pause(kReadingPause);
  ClickAt(server, general->x + kShowButton.x, general->y + kShowButton.y);
  ASSERT_TRUE(WaitForWindowGone(server, kReferenceHelpTitle));
  Pause(300ms);
  const auto walking = PointerPosition(server);
  Pause(150ms);
  ASSERT_NE(PointerPosition(server), walking) << "the second demonstration walks";
  Click(server);
  const auto stopped = PointerPosition(server);
  // Longer than the rest of the demonstration would take: the pointer stays where the click
  // stopped it and the general help's picture (a square with a star cut out) never appears.
  Pause(12s);
  EXPECT_EQ(PointerPosition(server), stopped) << "the click stopped the walk at once";
  SaveShot(Grab(server, trainer.Window()), "demonstration-stopped");
  EXPECT_NE(Differing(trainer.Area(), Stamped({{figuron::skSquare, figuron::okOr},
                                               {figuron::skStar, figuron::okNot}})),
            0)
      << "the stopped demonstration did not go on";
  EXPECT_TRUE(figuron.Running());
}

}  // namespace
