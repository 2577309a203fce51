// The trainer on a 16-bit and on a 15-bit screen looks as on a 24-bit one, only in coarser
// colours: the same windows, visited the same way, show their text and strokes at the same
// positions and nothing more. Judged on the X server's own pixels of each window: wherever one
// screen shows a pixel much darker or lighter than the other (more than the coarser colours can
// explain), it shows something else there, such as a caption at half height or a ghost copy.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <cstdlib>
#include <string>
#include <vector>

#include "acceptance/AcceptanceX.h"
#include "acceptance/TrainerOnScreen.h"
#include "acceptance/WindowsSeen.h"
#include "logic/Colors.h"

namespace {

using namespace acceptance;

// Visits the trainer's windows on a screen of `depth` bits as a pupil does: the free-mode help
// page, the main window in free mode, the about box, then in a series the hint, the main window
// and the verdict on an empty picture. Each window is looked at once it has been read a moment.
std::vector<Seen> Tour(int depth) {
  const std::string prefix = "depth" + std::to_string(depth) + "-";
  XServer server("1024x768x" + std::to_string(depth));
  if (!server.Ok()) {
    ADD_FAILURE() << "no Xvfb at " << depth << " bits";
    return {};
  }
  Program figuron(server);
  std::vector<Seen> seen;
  const auto look = [&](const WindowInfo& window, const std::string& name,
                        std::vector<QRect> changing) {
    Pause(1500ms);
    seen.push_back({name, Grab(server, window), std::move(changing)});
    SaveShot(seen.back().shot, prefix + name);
  };
  const auto close = [&](const WindowInfo& dialog, ClientPoint button) {
    CloseWithButton(server, dialog, button);
  };

  const auto started = WaitForFreeModeHelp(server, figuron);
  if (!started) {
    SaveShot(Grab(server, 0, 0, server.Width(), server.Height()), prefix + "no-help");
    return {};
  }
  const WindowInfo& help = started->help;
  const TrainerOnScreen& trainer = started->trainer;
  const WindowInfo& main = trainer.Window();
  // The client area lies below the menu bar.
  const QPoint client(0, main.height - 554);
  look(help, "help-page", {});
  close(help, kHelpOkButton);
  look(main, "main-free", {kClockPart.translated(client)});

  // "О программе", the last item of the menu "Справка".
  ClickAt(server, main.x + 100, main.y + 8);
  Pause(500ms);
  PressKey(server, XK_Up);
  Pause(300ms);
  PressKey(server, XK_Return);
  if (const auto about = WaitForWindow(server, "О программе", 10s)) {
    look(*about, "about", {});
    close(*about, kAboutOkButton);
  } else {
    ADD_FAILURE() << "no about box: " << DescribeWindows(server);
  }

  trainer.ClickClient(kStartButton);
  Pause(500ms);
  trainer.ClickClient(kHintButton);
  if (const auto hint = WaitForWindow(server, kHintTitle, 10s)) {
    look(*hint, "hint", {kHintTextPart});
    close(*hint, kHintOkButton);
  } else {
    ADD_FAILURE() << "no hint: " << DescribeWindows(server);
  }
  look(main, "main-series",
       {kClockPart.translated(client), kAreaPart.translated(client),
        kThumbnailPart.translated(client)});
  trainer.ClickClient(kDoneButton);  // an empty picture is far from any target
  if (const auto verdict = WaitForWindow(server, "Попробуй еще!", 10s)) {
    look(*verdict, "verdict", {});
    close(*verdict, kContinueButton);
  } else {
    ADD_FAILURE() << "no verdict: " << DescribeWindows(server);
  }
  return seen;
}

// More apart in grey than two screens' renderings of one colour or one antialiased edge are.
constexpr int kApart = 48;
constexpr int kDark = 96;

// Where `shot` shows something else than `reference` outside the parts that change: a summary with
// the count, the first positions and how many dark pixels were compared; "" when nothing differs.
std::string Differences(const Seen& reference, const Seen& shot) {
  if (shot.shot.size() != reference.shot.size())
    return "shown " + std::to_string(shot.shot.width()) + " x " +
           std::to_string(shot.shot.height()) + ", at 24 bits " +
           std::to_string(reference.shot.width()) + " x " + std::to_string(reference.shot.height());
  int differ = 0, dark = 0;
  std::string first;
  for (int y = 0; y < reference.shot.height(); ++y)
    for (int x = 0; x < reference.shot.width(); ++x) {
      if (reference.Changes(x, y)) continue;
      const int want = qGray(reference.shot.pixel(x, y));
      const int got = qGray(shot.shot.pixel(x, y));
      dark += want < kDark;
      if (std::abs(want - got) <= kApart) continue;
      if (differ++ < 8)
        first += " (" + std::to_string(x) + ", " + std::to_string(y) + "): grey " +
                 std::to_string(got) + " for " + std::to_string(want) + ";";
    }
  if (dark < 500) return "only " + std::to_string(dark) + " dark pixels at 24 bits";
  if (differ == 0) return "";
  return std::to_string(differ) + " of the pixels differ (" + std::to_string(dark) +
         " dark ones at 24 bits):" + first;
}

class DepthTest : public ::testing::TestWithParam<int> {};

TEST_P(DepthTest, EveryWindowShowsWhatATwentyFourBitScreenShows) {
  const std::vector<Seen> reference = Tour(24);
  ASSERT_FALSE(HasFailure()) << "the 24-bit tour failed";
  const std::vector<Seen> shots = Tour(GetParam());
  ASSERT_EQ(shots.size(), reference.size());
  for (std::size_t i = 0; i < shots.size(); ++i)
    EXPECT_EQ(Differences(reference[i], shots[i]), "")
        << shots[i].name << " at " << GetParam() << " bits (screenshots depth" << GetParam() << "-"
        << shots[i].name << ".png, depth24-" << shots[i].name << ".png)";
}

INSTANTIATE_TEST_SUITE_P(Screens, DepthTest, ::testing::Values(16, 15),
                         [](const auto& info) { return "Bits" + std::to_string(info.param); });

}  // namespace
