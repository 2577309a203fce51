// The help pages' demonstrations as a pupil meets them: "Показать" closes the page, the real
// pointer walks over the main window and the demonstration builds its picture on the working
// area, rests on it, and gives the pupil's own picture and selections back exactly, pixel for
// pixel; a click or a key of the pupil stops it half-way and gives them back at once. The pointer
// stays wherever the demonstration or the stop left it. The same on native Wayland (weston), where
// a drawn pointer walks instead.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "acceptance/AcceptanceX.h"
#include "acceptance/Desktops.h"
#include "acceptance/TrainerOnScreen.h"
#include "logic/Composition.h"
#include "logic/OperationKind.h"
#include "logic/Shapes.h"

namespace {

using namespace acceptance;
using Clock = std::chrono::steady_clock;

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

struct Stamp {
  int shape, operation;
  int x = figuron::kWorkAreaWidth / 2, y = figuron::kWorkAreaHeight / 2;
};
// A picture of stamps, by default at the area's centre, where the demonstrations walk to.
raster::Bitmap Stamped(std::initializer_list<Stamp> stamps) {
  raster::Bitmap picture(figuron::kWorkAreaWidth, figuron::kWorkAreaHeight);
  for (const Stamp& stamp : stamps)
    figuron::ApplyStamp(picture, *figuron::MakeShapeStamp(stamp.shape, figuron::kShapeBlue),
                        stamp.x, stamp.y, stamp.operation);
  return Shown(picture);
}

// The pictures the two demonstrations build: the general help's square with a star cut out, the
// free-mode help's four corners of a square XORed over a circle.
const raster::Bitmap& GeneralHelpsPicture() {
  static const raster::Bitmap picture =
      Stamped({{figuron::skSquare, figuron::okOr}, {figuron::skStar, figuron::okNot}});
  return picture;
}
const raster::Bitmap& FreeModeHelpsPicture() {
  static const raster::Bitmap picture =
      Stamped({{figuron::skCircle, figuron::okOr}, {figuron::skSquare, figuron::okXor}});
  return picture;
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Whether `done` holds within `timeout` of wall time (a look may take a while itself).
bool WaitUntil(const std::function<bool()>& done, Seconds timeout) {
  const auto start = Clock::now();
  for (;;) {
    if (done()) return true;
    if (SecondsSince(start) >= timeout.count()) return false;
    Pause(100ms);
  }
}

// The faces of the operation buttons above the area and of the shape buttons beside it, as the
// screen shows them: which of them are down.
QImage SelectionButtons(const XServer& server, const TrainerOnScreen& trainer) {
  const int r = trainer.Ratio();
  const QImage operations = Grab(server, trainer.X(100), trainer.Y(0), 510 * r, 36 * r);
  const QImage shapes = Grab(server, trainer.X(20), trainer.Y(57), 68 * r, 348 * r);
  QImage both(operations.width() + shapes.width(), shapes.height(), QImage::Format_RGB32);
  both.fill(Qt::white);
  for (int y = 0; y < operations.height(); ++y)
    for (int x = 0; x < operations.width(); ++x) both.setPixel(x, y, operations.pixel(x, y));
  for (int y = 0; y < shapes.height(); ++y)
    for (int x = 0; x < shapes.width(); ++x)
      both.setPixel(operations.width() + x, y, shapes.pixel(x, y));
  return both;
}

// What the pupil had before the demonstration, as the screen showed it.
struct PupilsWork {
  raster::Bitmap area;
  QImage selections;
};

// The trainer in free mode with the pupil's own work on it: a cross stamped with OR away from the
// centre, then the star and XOR chosen for the next stamp, and the pointer put aside below the
// shape buttons, so that no outline shows.
class PupilsTrainer {
 public:
  PupilsTrainer() : figuron_(server_) {}

  // Starts the program, makes the pupil's work and returns what the screen shows of it.
  std::optional<PupilsWork> MakeWork(const std::string& shots) {
    if (!server_.Ok()) return std::nullopt;
    const auto found = StartToFreeMode(server_, shots);
    if (!found) return std::nullopt;
    trainer_.emplace(*found);
    trainer_->ClickClient(ShapeButton(figuron::skCross));
    trainer_->ClickArea(150, 150);
    trainer_->ClickClient(ShapeButton(figuron::skStar));
    trainer_->ClickClient(kXorButton);
    MovePointer(server_, trainer_->X(50), trainer_->Y(470));
    Pause(1s);
    PupilsWork work{trainer_->Area(), SelectionButtons(server_, *trainer_)};
    SaveShot(Grab(server_, trainer_->Window()), shots + "-pupils-work");
    EXPECT_EQ(Differing(work.area, Stamped({{figuron::skCross, figuron::okOr, 150, 150}})), 0)
        << "the pupil's cross";
    return work;
  }

  // F1, "Показать" on the general help page after reading it; true once the page has gone.
  bool ShowGeneralHelpsDemonstration() {
    Focus(server_, trainer_->Window());
    PressKey(server_, XK_F1);
    ReadAndShowDemonstration(server_, kReferenceHelpTitle);
    return !::testing::Test::HasFatalFailure();
  }

  const XServer& Server() const { return server_; }
  const TrainerOnScreen& Trainer() const { return *trainer_; }
  Program& Figuron() { return figuron_; }

 private:
  XServer server_{"1024x768x24"};
  Program figuron_;
  std::optional<TrainerOnScreen> trainer_;
};

TEST(Demonstration, PlayedToItsEndItRestsThenGivesThePupilsWorkBack) {
  PupilsTrainer pupil;
  const auto work = pupil.MakeWork("demonstration-end");
  ASSERT_TRUE(work) << pupil.Figuron().StandardError();
  const XServer& server = pupil.Server();
  const TrainerOnScreen& trainer = pupil.Trainer();
  ASSERT_TRUE(pupil.ShowGeneralHelpsDemonstration()) << "\"Показать\" closes the page";

  // The demonstration clears the area, and the real pointer walks.
  EXPECT_TRUE(WaitUntil([&] { return Differing(trainer.Area(), Stamped({})) == 0; }, 5s))
      << "the demonstration begins with \"Очистить\"";
  const auto early = PointerPosition(server);
  EXPECT_TRUE(WaitUntil([&] { return PointerPosition(server) != early; }, 3s))
      << "the pointer walks during the demonstration";

  const bool built =
      WaitUntil([&] { return Differing(trainer.Area(), GeneralHelpsPicture()) == 0; }, 40s);
  const auto built_at = Clock::now();
  SaveShot(Grab(server, trainer.Window()), "demonstration-end-built");
  ASSERT_TRUE(built) << Differing(trainer.Area(), GeneralHelpsPicture())
                     << " pixels differ from a square with a star cut out";

  // Its last step points at "Начать игру" for 1.5 s; then it rests on its picture, and the
  // pupil's picture and selections come back.
  const std::pair<int, int> last_walk{trainer.X(kStartButton.x), trainer.Y(kStartButton.y)};
  EXPECT_TRUE(WaitUntil([&] { return PointerPosition(server) == last_walk; }, 8s))
      << "the demonstration's last walk ends on \"Начать игру\"";
  const auto pointed_at = Clock::now();
  Pause(2500ms);
  EXPECT_EQ(Differing(trainer.Area(), GeneralHelpsPicture()), 0)
      << "the demonstration's picture stays a while";
  const bool back = WaitUntil([&] { return Differing(trainer.Area(), work->area) == 0; }, 8s);
  std::printf(
      "the demonstration's picture showed for %.1f s, %.1f s of it after its last walk, %s\n",
      SecondsSince(built_at), SecondsSince(pointed_at),
      back ? "before the pupil's came back" : "and the pupil's did not come back");
  SaveShot(Grab(server, trainer.Window()), "demonstration-end-given-back");
  EXPECT_TRUE(back) << Differing(trainer.Area(), work->area)
                    << " pixels differ from the pupil's picture";
  EXPECT_TRUE(SelectionButtons(server, trainer) == work->selections)
      << "the star and XOR are down again, nothing else";
  EXPECT_EQ(PointerPosition(server), last_walk)
      << "the pointer stays where the demonstration left it";
  Pause(2s);
  EXPECT_EQ(PointerPosition(server), last_walk);
  EXPECT_EQ(Differing(trainer.Area(), work->area), 0) << "the pupil's picture stays";
  EXPECT_TRUE(pupil.Figuron().Running());
}

// How the pupil stops a demonstration: a click, or a key.
struct Stop {
  const char* name;
  std::function<void(const XServer&)> act;
};
void PrintTo(const Stop& stop, std::ostream* out) { *out << stop.name; }
class DemonstrationStopped : public ::testing::TestWithParam<Stop> {};

TEST_P(DemonstrationStopped, HalfWayTheStopGivesThePupilsWorkBackAtOnce) {
  const std::string shots = std::string("demonstration-") + GetParam().name;
  PupilsTrainer pupil;
  const auto work = pupil.MakeWork(shots);
  ASSERT_TRUE(work) << pupil.Figuron().StandardError();
  const XServer& server = pupil.Server();
  const TrainerOnScreen& trainer = pupil.Trainer();
  ASSERT_TRUE(pupil.ShowGeneralHelpsDemonstration()) << "\"Показать\" closes the page";

  // Half-way: the demonstration's square is stamped, its star not yet.
  const raster::Bitmap square = Stamped({{figuron::skSquare, figuron::okOr}});
  ASSERT_TRUE(WaitUntil([&] { return Differing(trainer.Area(), square) == 0; }, 20s))
      << Differing(trainer.Area(), square) << " pixels differ from the demonstration's square";
  Pause(300ms);
  SaveShot(Grab(server, trainer.Window()), shots + "-half-way");
  GetParam().act(server);
  const auto stopped = PointerPosition(server);
  const auto stopped_at = Clock::now();
  const bool back = WaitUntil([&] { return Differing(trainer.Area(), work->area) == 0; }, 2s);
  std::printf("the pupil's picture %s %.2f s after the %s\n", back ? "came back" : "was not back",
              SecondsSince(stopped_at), GetParam().name);
  SaveShot(Grab(server, trainer.Window()), shots + "-given-back");
  EXPECT_TRUE(back) << Differing(trainer.Area(), work->area)
                    << " pixels differ from the pupil's picture";
  EXPECT_TRUE(SelectionButtons(server, trainer) == work->selections)
      << "the star and XOR are down again, nothing else";
  // Longer than the rest of the demonstration and its rest would take: nothing of it goes on.
  Pause(12s);
  EXPECT_EQ(PointerPosition(server), stopped) << "the stop left the pointer where it was";
  EXPECT_EQ(Differing(trainer.Area(), work->area), 0) << "the pupil's picture stays";
  EXPECT_TRUE(SelectionButtons(server, trainer) == work->selections);
  EXPECT_TRUE(WaitForWindowGone(server, kReferenceHelpTitle, 0s))
      << "the " << GetParam().name << " did nothing else";
  EXPECT_TRUE(pupil.Figuron().Running());
}

INSTANTIATE_TEST_SUITE_P(
    ByThePupil, DemonstrationStopped,
    ::testing::Values(Stop{"click", [](const XServer& server) { Click(server); }},
                      // F1 would open the help page again: it only stops the demonstration.
                      Stop{"key", [](const XServer& server) { PressKey(server, XK_F1); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Demonstration, TheFreeModePagesDemonstrationGivesTheAreaBackAsItWas) {
  XServer server("1024x768x24");
  ASSERT_TRUE(server.Ok());
  Program figuron(server);
  const auto started = WaitForFreeModeHelp(server, figuron);
  ASSERT_TRUE(started);
  const TrainerOnScreen& trainer = started->trainer;
  ASSERT_EQ(trainer.Ratio(), 1);
  // The pupil reads the free-mode page, then presses "Показать".
  SaveShot(Grab(server, started->help), "demonstration-offered");
  Pause(kReadingPause);
  const QImage selections = SelectionButtons(server, trainer);
  ClickAt(server, started->help.x + kHelpShowButton.x, started->help.y + kHelpShowButton.y);
  ASSERT_TRUE(WaitForWindowGone(server, kFreeModeHelpTitle)) << "\"Показать\" closes the page";

  const bool built =
      WaitUntil([&] { return Differing(trainer.Area(), FreeModeHelpsPicture()) == 0; }, 40s);
  SaveShot(Grab(server, trainer.Window()), "demonstration-free-mode");
  ASSERT_TRUE(built) << Differing(trainer.Area(), FreeModeHelpsPicture())
                     << " pixels differ from the four corners of a square";
  EXPECT_TRUE(WaitUntil([&] { return Differing(trainer.Area(), Stamped({})) == 0; }, 8s))
      << "the empty area of a program just started comes back";
  EXPECT_TRUE(SelectionButtons(server, trainer) == selections) << "OR is down again, alone";
  EXPECT_TRUE(figuron.Running());
}

// On native Wayland the demonstration walks a drawn pointer (the real one stays with the pupil) and
// gives the area back there too, played to its end or stopped by a click; the drawn pointer goes
// with it. Judged on weston's own screenshots.
class DemonstrationOnWayland : public ::testing::TestWithParam<bool> {};

TEST_P(DemonstrationOnWayland, TheAreaComesBackToo) {
  const bool stop = GetParam();
  const std::string shots = stop ? "wayland-demonstration-click" : "wayland-demonstration-end";
  XServer server("1280x1024x24");
  ASSERT_TRUE(server.Ok());
  Weston weston(server);
  ASSERT_TRUE(weston.Ok()) << weston.StandardError();
  Program figuron(server, weston.ClientEnv());
  const auto area_on = [](const QImage& shot) -> std::optional<QRect> {
    const auto area = BoundsOf(shot, figuron::kSurface);
    if (!area || area->size() != QSize(figuron::kWorkAreaWidth, figuron::kWorkAreaHeight))
      return std::nullopt;
    return area;
  };
  // The splash closes by itself, then the free-mode help page comes; the pupil closes it.
  Pause(12s);
  weston.Key(XK_Return);
  std::optional<QRect> area;
  ASSERT_TRUE(WaitUntil([&] { return (area = area_on(weston.Screenshot())).has_value(); }, 10s))
      << figuron.StandardError();
  // Controls by their place from the area's top left (the shape buttons left of it, the
  // operations above it).
  const auto click = [&](int dx, int dy) { weston.ClickAt(area->x() + dx, area->y() + dy); };
  click(-53, 37 + 70 * (figuron::skCross - 1));
  click(150, 150);
  click(-53, 37 + 70 * (figuron::skStar - 1));
  click(kXorButton.x - kWorkArea.x, kXorButton.y - kWorkArea.y);
  // The pupil's pointer rests below the shape buttons.
  const QPoint aside(area->x() - 56, area->y() + 417);
  weston.MoveTo(aside.x(), aside.y());
  Pause(1s);
  // The operation row and the shape column with the area between them.
  const QRect work(area->x() - 86, area->y() - 53, 86 + 504, 53 + 434);
  const QImage before = weston.Screenshot(shots + "-pupils-work").copy(work);

  weston.Key(XK_F1);
  Pause(kReadingPause);
  weston.Screenshot(shots + "-offered");
  // The view has the focus: Tab to "ОК", Tab to "Показать", Space presses it.
  weston.Key(XK_Tab);
  weston.Key(XK_Tab);
  weston.Key(XK_space);
  const auto shows = [&](const raster::Bitmap& picture) {
    const QImage shot = weston.Screenshot();
    if (shot.isNull()) return false;
    const QImage shown = shot.copy(*area);
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x)
        if ((shown.pixel(x, y) & 0xffffff) != picture.Row(y)[x]) return false;
    return true;
  };
  const raster::Bitmap& awaited =
      stop ? Stamped({{figuron::skSquare, figuron::okOr}}) : GeneralHelpsPicture();
  const bool built = WaitUntil([&] { return shows(awaited); }, 30s);
  weston.Screenshot(shots + "-built");
  ASSERT_TRUE(built) << "no demonstration's " << (stop ? "square" : "square with a star cut out");
  auto since = Clock::now();
  if (stop) {
    // Half-way, while the drawn pointer walks to the star: the pupil clicks where the real
    // pointer rests.
    Pause(300ms);
    weston.ClickAt(aside.x(), aside.y());
    since = Clock::now();
  }
  // At once after a stop (a screenshot takes a while); after the rest at the end.
  const bool back =
      WaitUntil([&] { return weston.Screenshot().copy(work) == before; }, stop ? 1500ms : 12s);
  std::printf("on Wayland the pupil's work %s %.1f s after the %s\n",
              back ? "came back" : "was not back", SecondsSince(since),
              stop ? "click" : "demonstration's picture");
  weston.Screenshot(shots + "-given-back");
  EXPECT_TRUE(back) << "the pupil's picture and selections, and no drawn pointer over them";
  // No drawn pointer walks on over the pupil's work, and no step follows.
  for (int i = 0; i < 10; ++i) {
    Pause(300ms);
    const QImage later = weston.Screenshot();
    if (later.copy(work) == before) continue;
    SaveShot(later, shots + "-later");
    ADD_FAILURE() << "the pupil's work changed " << 300 * (i + 1) << " ms after it came back";
    break;
  }
  EXPECT_TRUE(figuron.Running());
}

INSTANTIATE_TEST_SUITE_P(PlayedOrStopped, DemonstrationOnWayland, ::testing::Bool(),
                         [](const auto& info) {
                           return std::string(info.param ? "StoppedByAClick" : "PlayedToItsEnd");
                         });

}  // namespace
