// The sound of a failed check as played: the trainer plays into a private PulseAudio server's
// null sink, the test records the sink's monitor and tells by the spectrum which sound it heard.
#include <gtest/gtest.h>

#include <cstdio>

#include "acceptance/AcceptanceX.h"
#include "acceptance/SoundServer.h"
#include "acceptance/TrainerOnScreen.h"

namespace {

using namespace acceptance;

TEST(SoundAsPlayed, AFailedCheckSoundsLikeSound3NotLikeSound2) {
  SoundServer sound;
  ASSERT_TRUE(sound.Ok()) << "the PulseAudio server did not start";
  XServer server("1024x768x24");
  ASSERT_TRUE(server.Ok());
  Program figuron(server, sound.Environment());
  const auto trainer = StartToFreeMode(server, "sound");
  ASSERT_TRUE(trainer);
  trainer->ClickClient(kStartButton);
  Pause(500ms);

  sound.StartRecording();
  trainer->ClickClient(kDoneButton);  // an empty picture fails
  ASSERT_TRUE(WaitForWindow(server, "Попробуй еще!", 10s)) << DescribeWindows(server);
  Pause(2500ms);  // the sound is over
  const Samples heard = Audible(sound.StopRecording());
  ReadAndClick(server, "Попробуй еще!", kContinueButton, trainer->Ratio());

  const Samples sound2 = Audible(ReadWave(FIGURON_SOUNDS_DIR "/SOUND2.wav"));
  const Samples sound3 = Audible(ReadWave(FIGURON_SOUNDS_DIR "/SOUND3.wav"));
  ASSERT_FALSE(sound2.empty());
  ASSERT_FALSE(sound3.empty());
  ASSERT_GT(heard.size(), sound3.size() / 2) << "nothing or too little was heard\n"
                                             << figuron.StandardError();
  const double like3 = SpectralLikeness(heard, sound3);
  const double like2 = SpectralLikeness(heard, sound2);
  std::printf("heard %.2f s; likeness to SOUND3 %.3f, to SOUND2 %.3f (SOUND2 to SOUND3 %.3f)\n",
              static_cast<double>(heard.size()) / kSoundRate, like3, like2,
              SpectralLikeness(sound2, sound3));
  EXPECT_GT(like3, 0.8) << "likeness to SOUND3 " << like3 << ", to SOUND2 " << like2;
  EXPECT_GT(like3, like2 + 0.2) << "likeness to SOUND3 " << like3 << ", to SOUND2 " << like2;
  EXPECT_NEAR(static_cast<double>(heard.size()) / kSoundRate,
              static_cast<double>(sound3.size()) / kSoundRate, 0.3)
      << "seconds heard against SOUND3's length";
}

}  // namespace
