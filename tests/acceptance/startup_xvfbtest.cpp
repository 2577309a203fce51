// Start-up on screens the program refuses and on the smallest it accepts, as a person meets it:
// each message stays until its "ОК" is pressed after reading it, the messages come in order, their
// texts reach standard error too, and the program then ends with status 0 without showing more.
#include <X11/keysym.h>
#include <gtest/gtest.h>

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

}  // namespace
