// libFuzzer target of the wave reader: any bytes must give a playable sound or nothing, never a
// crash or an overlong read. A sound that was read holds whole frames of a known format taken
// from the data, and a plain wave file written from it reads back to the same sound.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/Sound.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

QByteArray Le(quint32 value, int bytes) {
  QByteArray out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  return out;
}

// RIFF WAVE with a 16-byte PCM "fmt " chunk and the "data" chunk, padded to an even length.
QByteArray WaveFile(const WaveSound& sound) {
  const int frame = sound.channels * sound.bitsPerSample / 8;
  QByteArray body = "WAVEfmt " + Le(16, 4) + Le(1, 2) + Le(sound.channels, 2) +
                    Le(sound.sampleRate, 4) + Le(sound.sampleRate * frame, 4) + Le(frame, 2) +
                    Le(sound.bitsPerSample, 2) + "data" + Le(sound.samples.size(), 4) +
                    sound.samples;
  if (sound.samples.size() % 2 != 0) body += '\0';
  return "RIFF" + Le(body.size(), 4) + body;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray file =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const std::optional<WaveSound> sound = DecodeWave(file);
  if (!sound) return 0;
  const bool known = (sound->channels == 1 || sound->channels == 2) &&
                     (sound->bitsPerSample == 8 || sound->bitsPerSample == 16) &&
                     sound->sampleRate >= 1000 && sound->sampleRate <= 192000;
  if (!known) Fail("a sound of an unplayable format was read");
  const int frame = sound->channels * sound->bitsPerSample / 8;
  if (sound->samples.isEmpty() || sound->samples.size() % frame != 0) Fail("not whole frames");
  // At least the RIFF header, a 16-byte format chunk and the data chunk's header come first.
  if (sound->samples.size() + 44 > file.size()) Fail("more samples than the data holds");

  const std::optional<WaveSound> back = DecodeWave(WaveFile(*sound));
  if (!back || back->channels != sound->channels || back->sampleRate != sound->sampleRate ||
      back->bitsPerSample != sound->bitsPerSample || back->samples != sound->samples) {
    Fail("a written wave file does not read back to the same sound");
  }
  return 0;
}
