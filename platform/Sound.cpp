#include "platform/Sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <algorithm>
#include <cstdint>

#include "platform/Resources.h"

namespace {

std::uint32_t ReadU32(const QByteArray& bytes, qsizetype at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

std::uint16_t ReadU16(const QByteArray& bytes, qsizetype at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                    (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
}

// Plays through the default audio output with one QAudioSink per sound, reading from a buffer
// the sink owns. The sink is a child of the application, so nothing outlives it.
class AudioOutputPlayer final : public SoundPlayer {
 public:
  bool HasOutputDevice() override { return !QMediaDevices::defaultAudioOutput().isNull(); }

  bool IsPlaying() override { return sink_ && sink_->state() == QAudio::ActiveState; }

  bool Start(const WaveSound& sound) override {
    delete sink_;  // the previous sound, finished or failed
    if (QCoreApplication::instance() == nullptr) return false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QAudioFormat format;
    format.setSampleRate(sound.sampleRate);
    format.setChannelCount(sound.channels);
    format.setSampleFormat(sound.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (device.isNull() || !device.isFormatSupported(format)) return false;

    auto* sink = new QAudioSink(device, format, QCoreApplication::instance());
    auto* buffer = new QBuffer(sink);
    buffer->setData(sound.samples);
    buffer->open(QIODevice::ReadOnly);
    // Idle means the buffer is used up: the sound is over and the device free again.
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
      if (state == QAudio::IdleState) sink->stop();
    });
    sink->start(buffer);
    if (sink->error() != QAudio::NoError) {
      delete sink;
      return false;
    }
    sink_ = sink;
    return true;
  }

 private:
  QPointer<QAudioSink> sink_;
};

SoundPlayer* installedPlayer = nullptr;

SoundPlayer& CurrentPlayer() {
  static AudioOutputPlayer audioOutput;
  return installedPlayer != nullptr ? *installedPlayer : audioOutput;
}

}  // namespace

std::optional<WaveSound> DecodeWave(const QByteArray& file) {
  if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return std::nullopt;
  const qsizetype end = std::min<qsizetype>(file.size(), 8 + qsizetype{ReadU32(file, 4)});
  std::optional<WaveSound> format;
  for (qsizetype at = 12; at + 8 <= end;) {
    const QByteArray tag = file.mid(at, 4);
    const qsizetype size = ReadU32(file, at + 4);
    const qsizetype body = at + 8;
    if (size > end - body) return std::nullopt;
    if (tag == "fmt ") {
      if (size < 16 || ReadU16(file, body) != 1) return std::nullopt;  // 1: plain PCM
      WaveSound sound;
      sound.channels = ReadU16(file, body + 2);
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
