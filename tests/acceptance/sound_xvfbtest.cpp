// The sound of a failed check as played: the trainer plays into a private PulseAudio server's
// null sink, the test records the sink's monitor and tells by the spectrum which sound it heard.
// A sound server that stops answering in the middle of a sound holds neither the verdicts nor the
// exit, and one that dies or goes on later does no harm.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

#include "acceptance/AcceptanceX.h"
#include "acceptance/SoundServer.h"
#include "acceptance/TrainerOnScreen.h"

namespace {

using namespace acceptance;

// Expects what `recording` heard from before a check to after its sound to be SOUND3 as a whole,
// told by its spectrum and its length.
void ExpectSound3(const Samples& recording, const std::string& standard_error) {
  const Samples heard = Audible(recording);
  const Samples sound2 = Audible(ReadWave(FIGURON_SOUNDS_DIR "/SOUND2.wav"));
  const Samples sound3 = Audible(ReadWave(FIGURON_SOUNDS_DIR "/SOUND3.wav"));
  ASSERT_FALSE(sound2.empty());
  ASSERT_FALSE(sound3.empty());
  ASSERT_GT(heard.size(), sound3.size() / 2) << "nothing or too little was heard\n"
                                             << standard_error;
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
  const Samples heard = sound.StopRecording();
  ReadAndClick(server, "Попробуй еще!", kContinueButton, trainer->Ratio());
  ExpectSound3(heard, figuron.StandardError());
}

TEST(SoundAsPlayed, WithTheSoundSwitchedOffAFailedCheckIsSilent) {
  SoundServer sound;
  ASSERT_TRUE(sound.Ok()) << "the PulseAudio server did not start";
  XServer server("1024x768x24");
  ASSERT_TRUE(server.Ok());
  Program figuron(server, sound.Environment());
  const auto trainer = StartToFreeMode(server, "sound-off");
  ASSERT_TRUE(trainer);
  trainer->PickSettingsItem(1);  // "Звук включен" loses its check mark
  Pause(500ms);
  trainer->ClickClient(kStartButton);
  Pause(500ms);

  sound.StartRecording();
  trainer->ClickClient(kDoneButton);
  ASSERT_TRUE(WaitForWindow(server, "Попробуй еще!", 10s)) << DescribeWindows(server);
  Pause(2500ms);
  const Samples heard = sound.StopRecording();
  ReadAndClick(server, "Попробуй еще!", kContinueButton, trainer->Ratio());
  ASSERT_GT(heard.size(), static_cast<std::size_t>(kSoundRate)) << "the recording did not run";
  EXPECT_LT(Peak(heard), 0.001) << "something was heard with the sound off";
}

// What happens to a sound server that has stopped answering, and how the pupil leaves.
struct HungServer {
  const char* name;
  enum { kStaysStopped, kKilled, kGoesOn } later;
  bool close_box;  // leaves by the main window's close box, else by "Выход"
};

void PrintTo(const HungServer& hung, std::ostream* out) { *out << hung.name; }

class SoundServerStops : public testing::TestWithParam<HungServer> {};

// Presses "Готово" on an empty picture and times the verdict that comes: it comes at once, whatever
// the sound server does.
void FailACheck(const XServer& server, const TrainerOnScreen& trainer) {
  trainer.ClickClient(kDoneButton);
  const auto pressed = std::chrono::steady_clock::now();
  ASSERT_TRUE(WaitForWindow(server, "Попробуй еще!", 10s)) << DescribeWindows(server);
  const Seconds waited = std::chrono::steady_clock::now() - pressed;
  EXPECT_LT(waited.count(), 1.0) << "the verdict came " << waited.count() << " s after the press";
}

TEST_P(SoundServerStops, InTheMiddleOfASoundAndHoldsNeitherTheVerdictsNorTheExit) {
  const HungServer& hung = GetParam();
  SoundServer sound;
  ASSERT_TRUE(sound.Ok()) << "the PulseAudio server did not start";
  XServer server("1024x768x24");
  ASSERT_TRUE(server.Ok());
  Program figuron(server, sound.Environment());
  const auto trainer = StartToFreeMode(server, std::string("sound-stops-") + hung.name);
  ASSERT_TRUE(trainer);
  trainer->ClickClient(kStartButton);
  Pause(500ms);

  // The failure sound starts with the verdict; a moment later the server stops where it stands.
  FailACheck(server, *trainer);
  Pause(300ms);
  sound.Freeze();
  ReadAndClick(server, "Попробуй еще!", kContinueButton, trainer->Ratio());
  FailACheck(server, *trainer);
  ReadAndClick(server, "Попробуй еще!", kContinueButton, trainer->Ratio());

  if (hung.later == HungServer::kKilled) {
    sound.Kill();
    Pause(1s);
    FailACheck(server, *trainer);
    ReadAndClick(server, "Попробуй еще!", kContinueButton, trainer->Ratio());
  } else if (hung.later == HungServer::kGoesOn) {
    // The rest of the stopped sound plays out; the next failure sounds whole again.
    sound.Thaw();
    Pause(2500ms);
    sound.StartRecording();
    FailACheck(server, *trainer);
    Pause(2500ms);
    const Samples heard = sound.StopRecording();
    ReadAndClick(server, "Попробуй еще!", kContinueButton, trainer->Ratio());
    ExpectSound3(heard, figuron.StandardError());
  }
  ASSERT_TRUE(figuron.Running()) << figuron.StandardError();
  SaveShot(Grab(server, 0, 0, server.Width(), server.Height()),
           std::string("sound-stops-") + hung.name + "-before-exit");

  // The pupil leaves; the process is gone within a second.
  if (hung.close_box) {
    PressCloseBox(server, trainer->Window());
  } else {
    trainer->PickSettingsItem(0);
  }
  const auto left = std::chrono::steady_clock::now();
  const std::optional<ExitStatus> status = figuron.WaitForExit(1s);
  ASSERT_TRUE(status) << "still running 1 s after the pupil left (" << hung.name << ")";
  const Seconds took = std::chrono::steady_clock::now() - left;
  std::printf("%s: the process ended %.2f s after the pupil left\n", hung.name, took.count());
  EXPECT_TRUE(status->exited && status->code == 0)
      << "exit code " << status->code << ", signal " << status->signal << "\n"
      << figuron.StandardError();
}

INSTANTIATE_TEST_SUITE_P(
    , SoundServerStops,
    testing::Values(HungServer{"stays-stopped-exit", HungServer::kStaysStopped, false},
                    HungServer{"stays-stopped-close-box", HungServer::kStaysStopped, true},
                    HungServer{"killed-later", HungServer::kKilled, false},
                    HungServer{"goes-on-later", HungServer::kGoesOn, true}),
    [](const testing::TestParamInfo<HungServer>& info) {
      std::string name = info.param.name;
      for (char& c : name)
        if (c == '-') c = '_';
      return name;
    });

}  // namespace
