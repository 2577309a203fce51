#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// PCM samples of a wave file and their format.
struct WaveSound {
  int sampleRate = 0;
  int channels = 0;       // 1 or 2, interleaved
  int bitsPerSample = 0;  // 8 (unsigned, silence at 128) or 16 (signed, little-endian)
  QByteArray samples;     // whole frames only
  QString resource;       // the SOUND resource it was read from, when played by name
};

// Reads a RIFF WAVE file with uncompressed PCM data. Anything else (other tags, a chunk that runs
// past the end, a compressed or unusual format, no data) gives std::nullopt.
std::optional<WaveSound> DecodeWave(const QByteArray& file);

// Where sounds go. The program's own player sends them to the default audio output; tests put a
// fake in its place.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // False when the system has no audio output at all.
  virtual bool HasOutputDevice() = 0;
  // True while a sound started by this player is still playing: the device is busy.
  virtual bool IsPlaying() = 0;
  // Starts playing and returns at once; false when the output refuses the sound.
  virtual bool Start(const WaveSound& sound) = 0;
};

// The player PlaySoundResource(name) uses: the audio output, or `player` when one is given
// (tests; the caller keeps it alive and ownership). nullptr returns to the audio output.
void SetSoundPlayer(SoundPlayer* player);

// Starts playing the SOUND resource `name` (matched without regard to case) and returns at once.
// Nothing is played and false is returned when there is no such resource or it is no playable
// wave, when there is no audio output, or while a sound is still playing. Never throws and never
// shows anything: a sound that cannot be played is simply skipped.
bool PlaySoundResource(const QString& name);
bool PlaySoundResource(const QString& name, SoundPlayer& player);
