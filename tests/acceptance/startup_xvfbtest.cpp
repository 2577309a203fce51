// Start-up on screens the program refuses and on the smallest it accepts, as a person meets it:
// each message stays until its "ОК" is pressed after reading it, the messages come in order, their
// texts reach standard error too, and the program then ends with status 0 without showing more.
// Then start-ups without a usable display, and before the X server is up.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "acceptance/AcceptanceX.h"

namespace {

using namespace acceptance;

const std::string kCaption = "Неприемлемый режим экрана";
const std::string kColourDepth = "Эта программа использует 16-разрядный цвет (High color).";
const std::string kResolution = "Эта программа использует разрешение экрана 800х600.";

struct RefusedScreen {
  const char* screen;
  std::vector<std::string> messages;  // first lines, in the order they must appear
};

void PrintTo(const RefusedScreen& screen, std::ostream* out) { *out << screen.screen; }

class RefusedScreenTest : public ::testing::TestWithParam<RefusedScreen> {};

TEST_P(RefusedScreenTest, EachMessageWaitsForItsOkThenTheProgramEndsWithStatusZero) {
  const RefusedScreen& param = GetParam();
  XServer server(param.screen);
  ASSERT_TRUE(server.Ok());
  Program figuron(server);
  for (std::size_t i = 0; i < param.messages.size(); ++i) {
    SCOPED_TRACE("message " + std::to_string(i + 1) + ": " + param.messages[i]);
    const auto box = WaitForWindow(server, kCaption);
    ASSERT_TRUE(box) << DescribeWindows(server) << "\nstderr:\n" << figuron.StandardError();
    // The box is up; its text is on standard error, the later messages' are not yet.
    const std::string err = figuron.StandardError();
    EXPECT_NE(err.find(param.messages[i]), std::string::npos) << err;
    for (std::size_t later = i + 1; later < param.messages.size(); ++later)
      EXPECT_EQ(err.find(param.messages[later]), std::string::npos) << err;
    if (server.Depth() >= 15)
      SaveShot(Grab(server, 0, 0, server.Width(), server.Height()),
               std::string("startup-") + param.screen + "-" + std::to_string(i + 1));
    // A person reads it; meanwhile it stays and the program lives.
    Pause(kReadingPause);
    ASSERT_TRUE(figuron.Running()) << "died while the message was read:\n"
                                   << figuron.StandardError();
    ASSERT_TRUE(WaitForWindow(server, kCaption, 0s)) << DescribeWindows(server);
    Focus(server, *box);
    PressKey(server, XK_Return);  // the box's default and only button, "ОК"
    ASSERT_TRUE(
        WaitForWindowGone(server, kCaption, 5s) ||
        (i + 1 < param.messages.size() && WaitForWindow(server, kCaption, 0s)->id != box->id))
        << "the box did not close";
  }
  const auto status = figuron.WaitForExit(15s);
  ASSERT_TRUE(status) << "still running after the last ОК: " << DescribeWindows(server);
  EXPECT_TRUE(status->exited) << "killed by signal " << status->signal << "\n"
                              << figuron.StandardError();
  EXPECT_EQ(status->code, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, RefusedScreenTest,
                         ::testing::Values(RefusedScreen{"640x480x8", {kColourDepth, kResolution}},
                                           RefusedScreen{"640x480x16", {kResolution}},
                                           RefusedScreen{"1024x576x24", {kResolution}},
                                           RefusedScreen{"800x600x8", {kColourDepth}}),
                         [](const auto& info) {
                           std::string name = info.param.screen;
                           for (char& c : name)
                             if (c == 'x') c = '_';
                           return "Screen_" + name;
                         });

// Exactly 800 x 600 at 16 bits passes both checks: no message, the splash comes up.
TEST(AcceptedScreen, TheSmallestAcceptedScreenShowsTheSplashAndNoMessage) {
  XServer server("800x600x16");
  ASSERT_TRUE(server.Ok());
  Program figuron(server);
  ASSERT_TRUE(WaitForWindow(server, "О программе")) << DescribeWindows(server);
  for (const WindowInfo& window : TitledWindows(server)) EXPECT_NE(window.title, kCaption);
  EXPECT_TRUE(figuron.Running());
  EXPECT_EQ(figuron.StandardError().find(kResolution), std::string::npos);
}

// An empty folder for XDG_RUNTIME_DIR, so that no Wayland compositor of this machine is found.
class RuntimeDir {
 public:
  RuntimeDir() {
    char path[] = "/tmp/figuron-runtime-XXXXXX";
    if (mkdtemp(path) != nullptr) path_ = path;
  }
  ~RuntimeDir() { rmdir(path_.c_str()); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// A start with no display to be had: none named, or one that nobody serves. The program ends by
// itself, not killed by a signal: with status 1 and one line on standard error that names the
// display it tried and what must name a running one, or, for an argument it does not know, with
// status 2 at once, before any wait for the display.
struct NoDisplay {
  const char* name;
  bool display_named;  // DISPLAY names a display nobody serves; else it is not set
  std::vector<std::string> args;
  int status;
};

void PrintTo(const NoDisplay& start, std::ostream* out) { *out << start.name; }

class NoDisplayTest : public ::testing::TestWithParam<NoDisplay> {};

TEST_P(NoDisplayTest, TheProgramEndsWithItsStatusAndOneClearLine) {
  const NoDisplay& param = GetParam();
  const RuntimeDir runtime;
  const std::string display = UnusedDisplayName();
  Program::Environment env = {{"XDG_RUNTIME_DIR", runtime.Path()}, {"XDG_SESSION_TYPE", ""}};
  if (param.display_named) env.emplace_back("DISPLAY", display);
  const auto start = std::chrono::steady_clock::now();
  Program figuron(env, param.args);
  // Up to 10 s of waiting for a display, and a moment more.
  const auto status = figuron.WaitForExit(param.status == 2 ? 5s : 15s);
  const Seconds took = std::chrono::steady_clock::now() - start;
  const std::string err = figuron.StandardError();
  ASSERT_TRUE(status) << "still running after " << took.count() << " s:\n" << err;
  ASSERT_TRUE(status->exited) << "killed by signal " << status->signal << ":\n" << err;
  EXPECT_EQ(status->code, param.status) << err;
  EXPECT_EQ(err.find("Reinstalling"), std::string::npos) << err;
  if (param.status == 2) {
    EXPECT_NE(err.find("Unknown option 'bogus'"), std::string::npos) << err;
    return;
  }
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(err.back(), '\n') << err;
  for (const char* word : {"не удалось подключиться к дисплею", "cannot connect to a display",
                           "DISPLAY or WAYLAND_DISPLAY must name a running one"})
    EXPECT_NE(err.find(word), std::string::npos) << "no \"" << word << "\" in: " << err;
  if (param.display_named) {
    EXPECT_NE(err.find("X display " + display), std::string::npos) << err;
    // A display that is named may still come up: it was waited for.
    EXPECT_GE(took.count(), 9.0);
  } else {
    EXPECT_NE(err.find("X display (DISPLAY is not set)"), std::string::npos) << err;
    EXPECT_LT(took.count(), 5.0) << "waited, although no display was named that could come";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Starts, NoDisplayTest,
    ::testing::Values(NoDisplay{"NoDisplayAtAll", false, {}, 1},
                      NoDisplay{"DisplayNobodyServes", true, {}, 1},
                      NoDisplay{"UnknownOptionWithoutDisplay", false, {"--bogus"}, 2},
                      NoDisplay{"UnknownOptionWithDisplayNobodyServes", true, {"--bogus"}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Started a moment before its X server (a kiosk's script starting both), the program waits for it
// and comes up on it: the splash, then the main window, as the X server shows them.
class LateServerTest : public ::testing::TestWithParam<double> {};

TEST_P(LateServerTest, TheWindowsComeUpOnceTheServerDoes) {
  const RuntimeDir runtime;
  const std::string display = UnusedDisplayName();
  Program figuron({{"DISPLAY", display}, {"XDG_RUNTIME_DIR", runtime.Path()}}, {});
  Pause(Seconds(GetParam()));
  ASSERT_TRUE(figuron.Running()) << "ended before its server came:\n" << figuron.StandardError();
  XServer server("1024x768x24", {display});
  ASSERT_TRUE(server.Ok()) << "no X server on " << display;
  ASSERT_TRUE(WaitForWindow(server, "О программе")) << DescribeWindows(server) << "\nstderr:\n"
                                                    << figuron.StandardError();
  SaveShot(Grab(server, 0, 0, server.Width(), server.Height()),
           "late-server-" + std::to_string(static_cast<int>(GetParam() * 1000)) + "ms");
  EXPECT_TRUE(WaitForWindow(server, "Фигурон")) << DescribeWindows(server);
  EXPECT_TRUE(figuron.Running()) << figuron.StandardError();
}

INSTANTIATE_TEST_SUITE_P(Starts, LateServerTest, ::testing::Values(0.3, 1.0, 2.0),
                         [](const auto& info) {
                           return "ServerAfter" +
                                  std::to_string(static_cast<int>(info.param * 1000)) + "ms";
                         });

}  // namespace
