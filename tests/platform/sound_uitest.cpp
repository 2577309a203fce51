// Sound playback: reading wave files, the rules for when a sound is played (through a fake
// player), and the program's own player on a private sound server and without any.
#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Plays nothing; records what it was asked to start. Once started, it stays busy until Finish().
class FakePlayer : public SoundPlayer {
 public:
  // The answers come straight from the public fields below, which a test sets to stage a missing
  // device, a busy player or a refused start.
  bool HasOutputDevice() override { return hasDevice; }
  bool IsPlaying() override { return playing; }
  bool Start(const WaveSound& sound) override {
    // A refused start records nothing and does not make the player busy.
    if (!accepts) return false;
    started.push_back(sound);
    playing = true;
    return true;
  }
  void Finish() { playing = false; }

  bool hasDevice = true;
  bool accepts = true;
  bool playing = false;
  std::vector<WaveSound> started;
};

// The state of the player, the name asked for and the expected outcome.
struct PlayCase {
  const char* label;
  const char* name;
  bool hasDevice;
  bool busy;
  bool accepts;
  bool played;
  qsizetype samples;  // of the started sound, when played
};

class PlayRuleTest : public testing::TestWithParam<PlayCase> {};

TEST_P(PlayRuleTest, PlaysOnlyAKnownSoundOnAFreeDevice) {
  const PlayCase& c = GetParam();
  FakePlayer player;
  player.hasDevice = c.hasDevice;
  player.playing = c.busy;
  player.accepts = c.accepts;

  EXPECT_EQ(PlaySoundResource(c.name, player), c.played);
  // Also keeps front() below from running on an empty list when a sound reported as played never
  // reached the player.
  ASSERT_EQ(player.started.size(), c.accepts && c.played ? 1u : 0u);
  if (c.played) {
    const WaveSound& sound = player.started.front();
    EXPECT_EQ(sound.sampleRate, 22050);
    EXPECT_EQ(sound.channels, 1);
    EXPECT_EQ(sound.bitsPerSample, 8);
    EXPECT_EQ(sound.samples.size(), c.samples);
  }
}

// The first three cases play. The next three ask for a known sound but break one condition each:
// no device, a busy player, or an output that refuses. The last three have a free device and a
// name that must not be found.
INSTANTIATE_TEST_SUITE_P(
    Rules, PlayRuleTest,
    testing::Values(PlayCase{"Success", "Sound2", true, false, true, true, 28770},
                    PlayCase{"FailureLowerCase", "sound3", true, false, true, true, 30977},
                    PlayCase{"Blip", "SOUND1", true, false, true, true, 3396},
                    PlayCase{"NoDevice", "Sound2", false, false, true, false, 0},
                    PlayCase{"Busy", "Sound2", true, true, true, false, 0},
                    PlayCase{"OutputRefuses", "Sound2", true, false, false, false, 0},
                    PlayCase{"Unknown", "Sound4", true, false, true, false, 0},
                    PlayCase{"PathTrick", "../sound/SOUND2", true, false, true, false, 0},
                    PlayCase{"Empty", "", true, false, true, false, 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(PlaySoundTest, ASecondSoundWhileTheFirstPlaysIsDroppedNotQueued) {
  FakePlayer player;
  EXPECT_TRUE(PlaySoundResource("Sound2", player));
  EXPECT_FALSE(PlaySoundResource("Sound3", player));
  player.Finish();
  // The list then holds Sound2 and this Sound3. Had the refused call been queued, an extra entry
  // would show up.
  EXPECT_TRUE(PlaySoundResource("Sound3", player));
  ASSERT_EQ(player.started.size(), 2u);
  EXPECT_EQ(player.started[1].samples.size(), 30977) << "the second sound played is Sound3";
}

TEST(PlaySoundTest, TheInstalledPlayerIsUsedUntilRemoved) {
  FakePlayer player;
  SetSoundPlayer(&player);
  const bool played = PlaySoundResource("Sound2");
  // The player is a local object, so it is taken out before any check and before it goes out of
  // scope.
  SetSoundPlayer(nullptr);
  EXPECT_TRUE(played);
  EXPECT_EQ(player.started.size(), 1u);
}

// The program's own player on a real sound server: a private PulseAudio with a null sink, whose
// monitor is recorded while Sound2 plays. The sound reaches the server, a second sound while it
// plays is refused, and the player is free again once it has ended.
class PulseNullSink {
 public:
  PulseNullSink() : dir_(QDir::tempPath() + QStringLiteral("/figuron-pulse-XXXXXX")) {
    // Any early return leaves ready_ false, which makes the test skip instead of fail on machines
    // without these tools.
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty() || !dir_.isValid())
      return;
    socket_ = dir_.filePath(QStringLiteral("native"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Home and runtime directories point into the temporary directory, so the private server
    // neither finds nor changes the user's own sound setup.
    env.insert(QStringLiteral("HOME"), dir_.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir_.filePath(QStringLiteral("runtime")));
    server_.setProcessEnvironment(env);
    // -n keeps the default start-up script from loading, so the server has just the two modules
    // named here: a socket for clients and a sink that discards sound.
    server_.start(QStringLiteral("pulseaudio"),
                  {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                   QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                   QStringLiteral("-L"),
                   QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket_,
                   QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=figuron")});
    // A started process does not accept clients yet. The socket file appears only once its module
    // is loaded, so that is awaited for up to 10 seconds.
    ready_ = server_.waitForStarted() &&
             QTest::qWaitFor([this] { return QFileInfo::exists(socket_); }, 10000);
  }
  ~PulseNullSink() {
    // The server is stopped and awaited here, before the members are destroyed and its directory
    // is deleted.
    server_.terminate();
    server_.waitForFinished();
  }
  bool Ready() const { return ready_; }
  QString Server() const { return QStringLiteral("unix:") + socket_; }

 private:
  // Declared before the process, so it is destroyed after it: the directory outlasts the server
  // that uses it.
  QTemporaryDir dir_;
  QString socket_;
  QProcess server_;
  bool ready_ = false;
};

TEST(PlaySoundTest, RealPlayerPlaysIntoAPulseAudioNullSink) {
  PulseNullSink pulse;
  if (!pulse.Ready()) GTEST_SKIP() << "no PulseAudio server could be started here";
  // PulseAudio clients take their server's address from this variable, so it has to be set before
  // the first sound is played.
  qputenv("PULSE_SERVER", pulse.Server().toUtf8());
  QProcess recorder;
  // Records the sink's monitor as unsigned 8-bit mono at 22050 Hz, the sounds' own format, so one
  // recorded byte is one sample.
  recorder.start(
      QStringLiteral("parec"),
      {QStringLiteral("--server=") + pulse.Server(), QStringLiteral("-d"),
       QStringLiteral("figuron.monitor"), QStringLiteral("--format=u8"),
       QStringLiteral("--channels=1"), QStringLiteral("--rate=22050"), QStringLiteral("--raw")});
  ASSERT_TRUE(recorder.waitForStarted());
  QTest::qWait(300);  // the recording stream is up before the sound starts

  EXPECT_TRUE(PlaySoundResource("Sound2"));
  EXPECT_FALSE(PlaySoundResource("Sound3")) << "Sound2 is still playing";
  // The call itself is the probe: it is refused while Sound2 plays and starts Sound1 once the
  // player is free. Sound2 lasts 28770 / 22050, about 1.3 seconds, well within the limit.
  EXPECT_TRUE(QTest::qWaitFor([] { return PlaySoundResource("Sound1"); }, 10000))
      << "the player stays busy after Sound2 has ended";
  // Gives the last sound time to reach the recorder before it is stopped.
  QTest::qWait(500);
  recorder.terminate();
  recorder.waitForFinished();
  qunsetenv("PULSE_SERVER");

  // Silence is 128 in unsigned 8-bit samples; Sound2 is a tone far from it.
  const QByteArray recorded = recorder.readAllStandardOutput();
  // Counting clearly loud samples tolerates the silence recorded before and after. 2000 of them
  // are about 0.09 seconds of sound.
  const auto loud = std::count_if(recorded.begin(), recorded.end(), [](char c) {
    return std::abs(static_cast<std::uint8_t>(c) - 128) > 16;
  });
  EXPECT_GT(loud, 2000) << recorded.size() << " bytes recorded";
}

// Without a sound server the sound goes to ALSA's default device, and where there is none either
// it is skipped: the call returns at once, nothing is shown, and the player is free again soon.
TEST(PlaySoundTest, NoServerFallsBackOrSkipsSilently) {
  // No socket exists at this path, so connecting to a server must fail.
  qputenv("PULSE_SERVER", "unix:/nonexistent/figuron/native");
  // The result is left unchecked; what matters is that later calls succeed again.
  PlaySoundResource("Sound1");
  EXPECT_TRUE(QTest::qWaitFor([] { return PlaySoundResource("Sound1"); }, 10000))
      << "the player stays busy without a server";
  // Asked once more, because the call above has just started a sound, and the player must recover
  // from that one too.
  EXPECT_TRUE(QTest::qWaitFor([] { return PlaySoundResource("Sound1"); }, 10000));
  qunsetenv("PULSE_SERVER");
}

// A small wave file builder for the reader's cases.
struct Chunk {
  std::string tag;
  QByteArray body;
};

// Writes the lowest byte first: 22050 in 4 bytes becomes 22 56 00 00 (hex).
QByteArray Le(std::uint32_t value, int bytes) {
  QByteArray out;
  for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
  return out;
}

// Builds the 16-byte format body and derives the dependent fields: 2 channels of 16 bits at 44100
// Hz give frames of 4 bytes and 176400 bytes per second.
QByteArray Fmt(int format, int channels, int rate, int bits) {
  const int align = channels * bits / 8;
  return Le(format, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * align, 4) + Le(align, 2) +
         Le(bits, 2);
}

QByteArray Riff(const std::vector<Chunk>& chunks) {
  QByteArray body = "WAVE";
  for (const Chunk& chunk : chunks) {
    body += QByteArray::fromStdString(chunk.tag) + Le(chunk.body.size(), 4) + chunk.body;
    // The padding byte follows an odd body but is not counted in that chunk's own size, only in
    // the RIFF size.
    if (chunk.body.size() % 2) body += '\0';
  }
  return "RIFF" + Le(body.size(), 4) + body;
}

TEST(DecodeWaveTest, ReadsPcmPastOtherChunksAndPadding) {
  const QByteArray samples("\x80\x90\x70", 3);
  // The 3-byte LIST body forces the reader to step over a padding byte to find the next chunk. The
  // data is 3 bytes as well, and its padding must not come back as a fourth sample.
  const QByteArray file = Riff({{"fmt ", Fmt(1, 1, 22050, 8)},
                                {"LIST", QByteArray("odd", 3)},
                                {"fact", Le(3, 4)},
                                {"data", samples}});
  const std::optional<WaveSound> sound = DecodeWave(file);
  ASSERT_TRUE(sound.has_value());
  EXPECT_EQ(sound->sampleRate, 22050);
  EXPECT_EQ(sound->channels, 1);
  EXPECT_EQ(sound->bitsPerSample, 8);
  EXPECT_EQ(sound->samples, samples);
}

TEST(DecodeWaveTest, KeepsWholeFramesOnly) {
  const QByteArray file = Riff({{"fmt ", Fmt(1, 2, 44100, 16)}, {"data", QByteArray(7, '\1')}});
  const std::optional<WaveSound> sound = DecodeWave(file);
  ASSERT_TRUE(sound.has_value());
  EXPECT_EQ(sound->samples.size(), 4) << "one 4-byte stereo frame, the 3 bytes after it dropped";
}

// The label names the test case, and the file is one that must be refused as a whole.
struct BadWave {
  const char* label;
  QByteArray file;
};

class DecodeBadWaveTest : public testing::TestWithParam<BadWave> {};

TEST_P(DecodeBadWaveTest, GivesNothing) {
  EXPECT_FALSE(DecodeWave(GetParam().file).has_value()) << GetParam().label;
}

// Defined before kGood, which is built from it: globals of one source file are initialized in
// order of definition.
const QByteArray kData(100, '\x80');
// A valid file of 12 + 24 + 108 = 144 bytes, from which several broken cases are cut or altered.
const QByteArray kGood = Riff({{"fmt ", Fmt(1, 1, 22050, 8)}, {"data", kData}});

// Takes the file by value, so the change is made to a copy and kGood stays valid for the other
// cases.
QByteArray WithTag(QByteArray file, qsizetype at, const char* tag) {
  return file.replace(at, 4, tag);
}

// Some cases break the file's structure, others name a format the player does not take. Truncated
// drops one byte while the data chunk still states 100. ShortFormat ends before the bits per
// sample. HugeChunk states a size that, added to its body's offset of 20 in 32 bits, would wrap
// round to 4 and seem to fit.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeBadWaveTest,
    testing::Values(
        BadWave{"Empty", QByteArray()}, BadWave{"HeaderOnly", kGood.left(12)},
        BadWave{"NotRiff", WithTag(kGood, 0, "RIFX")},
        BadWave{"NotWave", WithTag(kGood, 8, "AVI ")},
        BadWave{"Truncated", kGood.left(kGood.size() - 1)},
        BadWave{"DataBeforeFormat", Riff({{"data", kData}, {"fmt ", Fmt(1, 1, 22050, 8)}})},
        BadWave{"NoData", Riff({{"fmt ", Fmt(1, 1, 22050, 8)}})},
        BadWave{"EmptyData", Riff({{"fmt ", Fmt(1, 1, 22050, 8)}, {"data", {}}})},
        BadWave{"ShortFormat", Riff({{"fmt ", Fmt(1, 1, 22050, 8).left(14)}, {"data", kData}})},
        BadWave{"Compressed", Riff({{"fmt ", Fmt(2, 1, 22050, 8)}, {"data", kData}})},
        BadWave{"FloatSamples", Riff({{"fmt ", Fmt(3, 1, 22050, 32)}, {"data", kData}})},
        BadWave{"TwentyFourBits", Riff({{"fmt ", Fmt(1, 1, 22050, 24)}, {"data", kData}})},
        BadWave{"NoChannels", Riff({{"fmt ", Fmt(1, 0, 22050, 8)}, {"data", kData}})},
        BadWave{"SixChannels", Riff({{"fmt ", Fmt(1, 6, 22050, 8)}, {"data", kData}})},
        BadWave{"ZeroRate", Riff({{"fmt ", Fmt(1, 1, 0, 8)}, {"data", kData}})},
        BadWave{"HugeChunk", kGood.left(12) + "fmt " + Le(0xFFFFFFF0u, 4)}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
