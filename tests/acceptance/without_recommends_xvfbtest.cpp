// The trainer on a machine without what its package only recommends: no PulseAudio or ALSA library
// and no Qt translations (without_recommends.sh hides them from it). It starts to free mode, a
// failed check shows its verdict without a sound, and the pupil goes on.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "acceptance/AcceptanceX.h"
#include "acceptance/SoundServer.h"
#include "acceptance/TrainerOnScreen.h"

namespace {

using namespace acceptance;

const std::string kHide = FIGURON_SOURCE_DIR "/tests/acceptance/without_recommends.sh";

TEST(WithoutRecommends, TheTrainerStartsAndAFailedCheckIsSilent) {
  const int probe = std::system((kHide + " true").c_str());
  if (WIFEXITED(probe) && WEXITSTATUS(probe) == 77)
    GTEST_SKIP() << "no mount namespace to hide the libraries in (needs root or user namespaces)";
  ASSERT_EQ(probe, 0) << kHide << " does not run";

  // The sound server is there and listening: only the libraries to reach it are missing.
  SoundServer sound;
  ASSERT_TRUE(sound.Ok()) << "the PulseAudio server did not start";
  XServer server("1024x768x24");
  ASSERT_TRUE(server.Ok());
  Program figuron(server, sound.Environment(), {FiguronExecutable()}, kHide);
  const auto trainer = StartToFreeMode(server, "without-recommends");
  ASSERT_TRUE(trainer) << figuron.StandardError();
  trainer->ClickClient(kStartButton);
  Pause(500ms);

  sound.StartRecording();
  trainer->ClickClient(kDoneButton);  // an empty picture fails: SOUND3 where a library is there
  ASSERT_TRUE(WaitForWindow(server, "Попробуй еще!", 10s))
      << DescribeWindows(server) << "\nstderr:\n"
      << figuron.StandardError();
  Pause(2500ms);
  const Samples heard = sound.StopRecording();
  ReadAndClick(server, "Попробуй еще!", kContinueButton, trainer->Ratio());

  ASSERT_GT(heard.size(), static_cast<std::size_t>(kSoundRate)) << "the recording did not run";
  EXPECT_LT(Peak(heard), 0.001) << "something was heard without the sound libraries";
  Pause(1s);
  EXPECT_TRUE(figuron.Running()) << figuron.StandardError();
  EXPECT_TRUE(WaitForWindow(server, "Фигурон", 0s)) << DescribeWindows(server);
}

}  // namespace
