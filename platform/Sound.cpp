#include "platform/Sound.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/Resources.h"

namespace {

// Little-endian whatever the host's byte order: the bytes 24 08 00 00 (hex) give 0x0824 = 2084.
// The cast to unsigned keeps a byte of 0x80 or more from spreading its sign over the higher bits.
// The caller makes sure that four bytes are there.
std::uint32_t ReadU32(const QByteArray& bytes, qsizetype at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

std::uint16_t ReadU16(const QByteArray& bytes, qsizetype at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                    (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
}

// The two audio libraries, loaded when the first sound is asked for, and whether a sound is still
// playing. Shared by the player and its playing threads, so that a thread that outlives the player
// (a sound server that stops answering) still finds them.
class AudioOutputs {
 public:
  // Loads the libraries at the first call; later calls only answer. Loading contacts no server.
  bool Load() {
    // The flag is set before loading, so a failed attempt is not repeated either.
    if (!std::exchange(loaded_, true)) LoadLibraries();
    return pulse_.usable() || alsa_.usable();
  }

  // On a playing thread: through PulseAudio, else ALSA's default device; returns at the end.
  void Play(const WaveSound& sound) {
    if (!PlayThroughPulse(sound)) PlayThroughAlsa(sound);
  }

  std::atomic<bool> playing{false};

 private:
  // F comes from decltype on the library's own declaration, which gives the exact signature
  // without a link-time reference. A name that is not found gives null, which usable() detects.
  template <class F>
  static F* Symbol(void* library, const char* name) {
    return reinterpret_cast<F*>(dlsym(library, name));
  }

  void LoadLibraries() {
    if (void* lib = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL)) {
      pulse_.create = Symbol<decltype(pa_simple_new)>(lib, "pa_simple_new");
      pulse_.write = Symbol<decltype(pa_simple_write)>(lib, "pa_simple_write");
      pulse_.drain = Symbol<decltype(pa_simple_drain)>(lib, "pa_simple_drain");
      pulse_.free = Symbol<decltype(pa_simple_free)>(lib, "pa_simple_free");
    }
    if (void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
      alsa_.open = Symbol<decltype(snd_pcm_open)>(lib, "snd_pcm_open");
      alsa_.setParams = Symbol<decltype(snd_pcm_set_params)>(lib, "snd_pcm_set_params");
      alsa_.writei = Symbol<decltype(snd_pcm_writei)>(lib, "snd_pcm_writei");
      alsa_.recover = Symbol<decltype(snd_pcm_recover)>(lib, "snd_pcm_recover");
      alsa_.drain = Symbol<decltype(snd_pcm_drain)>(lib, "snd_pcm_drain");
      alsa_.close = Symbol<decltype(snd_pcm_close)>(lib, "snd_pcm_close");
      // A machine without a sound card is no error worth printing.
      if (auto* quiet =
              Symbol<decltype(snd_lib_error_set_handler)>(lib, "snd_lib_error_set_handler"))
        quiet(&SilentAlsaError);
    }
  }

  static void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}

  bool PlayThroughPulse(const WaveSound& sound) {
    if (!pulse_.usable()) return false;
    pa_sample_spec spec{};
    spec.format = sound.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    spec.rate = static_cast<std::uint32_t>(sound.sampleRate);
    spec.channels = static_cast<std::uint8_t>(sound.channels);
    int error = 0;
    pa_simple* stream = pulse_.create(nullptr, "Figuron", PA_STREAM_PLAYBACK, nullptr, "sound",
                                      &spec, nullptr, nullptr, &error);
    if (stream == nullptr) return false;
    // A successful write may return while samples are still queued; draining waits for them, and
    // freeing the stream without it would cut off the end.
    if (pulse_.write(stream, sound.samples.constData(),
                     static_cast<std::size_t>(sound.samples.size()), &error) == 0)
      pulse_.drain(stream, &error);
    pulse_.free(stream);
    // True even after a failed write: part of the sound may have been heard, and ALSA would play
    // it again from the start.
    return true;
  }

  void PlayThroughAlsa(const WaveSound& sound) {
    if (!alsa_.usable()) return;
    snd_pcm_t* pcm = nullptr;
    if (alsa_.open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) return;
    const snd_pcm_format_t format =
        sound.bitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
    // The 1 lets ALSA resample a rate the device lacks; 200000 is the latency in microseconds, 0.2
    // s.
    if (alsa_.setParams(pcm, format, SND_PCM_ACCESS_RW_INTERLEAVED,
                        static_cast<unsigned>(sound.channels),
                        static_cast<unsigned>(sound.sampleRate), 1, 200000) == 0) {
      // Bytes per frame: 2 channels of 16 bits give 2 * 16 / 8 = 4. ALSA counts in frames, while
      // the data pointer moves in bytes.
      const int frame = sound.channels * sound.bitsPerSample / 8;
      const char* data = sound.samples.constData();
      snd_pcm_uframes_t left = static_cast<snd_pcm_uframes_t>(sound.samples.size() / frame);
      while (left > 0) {
        snd_pcm_sframes_t written = alsa_.writei(pcm, data, left);
        // After an underrun is handled, recover returns 0, so the pointer and count stay put and
        // the same frames are tried again. An error it cannot handle stays negative and ends the
        // loop.
        if (written < 0) written = alsa_.recover(pcm, static_cast<int>(written), 1);
        if (written < 0) break;
        data += written * frame;
        left -= static_cast<snd_pcm_uframes_t>(written);
      }
      alsa_.drain(pcm);
    }
    alsa_.close(pcm);
  }

  // Usable only as a complete set: a library that lacks one of the functions counts as absent.
  struct Pulse {
    decltype(pa_simple_new)* create = nullptr;
    decltype(pa_simple_write)* write = nullptr;
    decltype(pa_simple_drain)* drain = nullptr;
    decltype(pa_simple_free)* free = nullptr;
    bool usable() const { return create && write && drain && free; }
  };
  struct Alsa {
    decltype(snd_pcm_open)* open = nullptr;
    decltype(snd_pcm_set_params)* setParams = nullptr;
    decltype(snd_pcm_writei)* writei = nullptr;
    decltype(snd_pcm_recover)* recover = nullptr;
    decltype(snd_pcm_drain)* drain = nullptr;
    decltype(snd_pcm_close)* close = nullptr;
    bool usable() const { return open && setParams && writei && recover && drain && close; }
  };

  bool loaded_ = false;
  Pulse pulse_;
  Alsa alsa_;
};

// Plays through PulseAudio (which PipeWire serves too) or, where no sound server answers, through
// ALSA's default device. The program starts without any audio stack; each sound plays to its end
// on a thread of its own that nothing waits for: a sound server that stops answering holds only
// that thread (and later sounds, as a busy device does), never the interface or the exit, which
// ends the thread with the process.
class SystemAudioPlayer final : public SoundPlayer {
 public:
  // True when one of the two audio libraries is there. Whether a server or device answers shows
  // only on the playing thread, which then plays nothing.
  bool HasOutputDevice() override { return outputs_->Load(); }

  bool IsPlaying() override { return outputs_->playing.load(); }

  bool Start(const WaveSound& sound) override {
    if (outputs_->playing.load() || !outputs_->Load()) return false;
    outputs_->playing = true;
    try {
      std::thread([outputs = outputs_, sound] {
        outputs->Play(sound);
        outputs->playing = false;
      }).detach();
    } catch (const std::system_error&) {
      outputs_->playing = false;
      return false;
    }
    return true;
  }

 private:
  std::shared_ptr<AudioOutputs> outputs_ = std::make_shared<AudioOutputs>();
};

SoundPlayer* installedPlayer = nullptr;

SoundPlayer& CurrentPlayer() {
  // Built at the first call and destroyed at program exit, where its destructor waits for a sound
  // still playing.
  static SystemAudioPlayer audioOutput;
  return installedPlayer != nullptr ? *installedPlayer : audioOutput;
}

}  // namespace

std::optional<WaveSound> DecodeWave(const QByteArray& file) {
  if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return std::nullopt;
  // The RIFF size counts the bytes after its own field, hence the 8: a size of 36 puts the end at
  // 44. The real file size caps it, so a header that claims too much cannot lead reads past the
  // array.
  const qsizetype end = std::min<qsizetype>(file.size(), 8 + qsizetype{ReadU32(file, 4)});
  std::optional<WaveSound> format;
  for (qsizetype at = 12; at + 8 <= end;) {
    const QByteArray tag = file.mid(at, 4);
    const qsizetype size = ReadU32(file, at + 4);
    const qsizetype body = at + 8;
    if (size > end - body) return std::nullopt;
    if (tag == "fmt ") {
      // The fields read below reach byte 15 of the chunk, so at least 16 bytes must be there.
      if (size < 16 || ReadU16(file, body) != 1) return std::nullopt;  // 1: plain PCM
      WaveSound sound;
      sound.channels = ReadU16(file, body + 2);
      // A rate beyond the range of int turns negative here and fails the lower bound below.
      sound.sampleRate = static_cast<int>(ReadU32(file, body + 4));
      sound.bitsPerSample = ReadU16(file, body + 14);
      const bool known = (sound.channels == 1 || sound.channels == 2) &&
                         (sound.bitsPerSample == 8 || sound.bitsPerSample == 16) &&
                         sound.sampleRate >= 1000 && sound.sampleRate <= 192000;
      if (!known) return std::nullopt;
      format = sound;
    } else if (tag == "data") {
      if (!format) return std::nullopt;  // the format comes first
      const qsizetype frame = format->channels * format->bitsPerSample / 8;
      // Drops a partial last frame: 1003 bytes at 4 per frame keep 1003 - 3 = 1000.
      format->samples = file.mid(body, size - size % frame);
      if (format->samples.isEmpty()) return std::nullopt;
      return format;
    }
    at = body + size + size % 2;  // chunks are padded to an even length
  }
  return std::nullopt;
}

void SetSoundPlayer(SoundPlayer* player) { installedPlayer = player; }

bool PlaySoundResource(const QString& name) { return PlaySoundResource(name, CurrentPlayer()); }

bool PlaySoundResource(const QString& name, SoundPlayer& player) {
  try {
    // Asked first, so a busy player costs no lookup or decoding.
    if (!player.HasOutputDevice() || player.IsPlaying()) return false;
    const std::optional<QByteArray> file = FindResource(QStringLiteral("SOUND"), name);
    if (!file) return false;
    std::optional<WaveSound> sound = DecodeWave(*file);
    if (!sound) return false;
    sound->resource = name;
    return player.Start(*sound);
  } catch (...) {
    return false;  // a sound is never worth more than silence
  }
}
