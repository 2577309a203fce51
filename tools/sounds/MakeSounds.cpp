// Writes the three sounds SOUND1.wav .. SOUND3.wav into the folder given as the only argument:
// RIFF WAVE, PCM, 22050 Hz, mono, 8 bits per sample (unsigned, silence at 128), with a "fact"
// chunk. SOUND1 is a soft blip, SOUND2 a bright rising arpeggio for success, SOUND3 a gentle
// falling "uh-oh" for a failure.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kSampleRate = 22050;

// A sound under construction: samples in -1..1, mixed by adding notes.
using Signal = std::vector<double>;

// A note: a sine with a little of its octave for brightness, shaped by a linear attack and an
// exponential decay, faded out over the last `release` seconds so it ends at silence. `glide`
// bends the pitch linearly from `hz` to `hz * glide` over the note's length; a length of 0 lets
// the note ring to the end of the sound.
struct Note {
  double start;   // seconds
  double length;  // seconds
  double hz;
  double attack;   // seconds
  double decay;    // time constant in seconds
  double release;  // seconds
  double glide = 1.0;
  double octave = 0.25;  // level of the second harmonic against the fundamental
};

void AddNote(Signal& signal, const Note& note) {
  const int first = static_cast<int>(std::lround(note.start * kSampleRate));
  const int end = note.length > 0.0
                      ? first + static_cast<int>(std::lround(note.length * kSampleRate))
                      : static_cast<int>(signal.size());
  const double length = static_cast<double>(end - first) / kSampleRate;
  double phase = 0.0;
  for (int i = first; i < end && i < static_cast<int>(signal.size()); ++i) {
    const double t = static_cast<double>(i - first) / kSampleRate;
    double envelope = std::exp(-t / note.decay);
    if (t < note.attack) envelope *= t / note.attack;
    if (length - t < note.release) envelope *= (length - t) / note.release;
    const double hz = note.hz * (1.0 + (note.glide - 1.0) * t / length);
    phase += 2.0 * std::numbers::pi * hz / kSampleRate;
    const double wave = std::sin(phase) + note.octave * std::sin(2.0 * phase);
    signal[i] += envelope * wave / (1.0 + note.octave);
  }
}

// A sound of `samples` samples mixed from its notes.
Signal Synthesise(int samples, std::initializer_list<Note> notes) {
  Signal signal(samples, 0.0);
  for (const Note& note : notes) AddNote(signal, note);
  return signal;
}

// Scales the signal so that its loudest sample reaches `peak` (of full scale) and quantises it to
// unsigned 8-bit: 128 is silence, the extremes 0 and 255 are never reached.
std::vector<std::uint8_t> ToPcm8(const Signal& signal, double peak) {
  double loudest = 0.0;
  for (double s : signal) loudest = std::max(loudest, std::abs(s));
  const double scale = loudest > 0.0 ? peak / loudest : 0.0;
  std::vector<std::uint8_t> pcm;
  pcm.reserve(signal.size());
  for (double s : signal) {
    const long value = std::lround(128.0 + 127.0 * scale * s);
    pcm.push_back(static_cast<std::uint8_t>(std::clamp(value, 1L, 254L)));
  }
  return pcm;
}

// A soft blip, rising a little.
Signal Blip(int samples) {
  return Synthesise(samples, {{0.0, 0.0, 880.0, 0.006, 0.05, 0.03, 1.06}});
}

// C5, E5, G5, C6 one after another, each ringing on under the next; the last one rings longest.
Signal Arpeggio(int samples) {
  return Synthesise(samples, {{0.00, 0.0, 523.25, 0.012, 0.22, 0.25},
                              {0.14, 0.0, 659.26, 0.012, 0.22, 0.25},
                              {0.28, 0.0, 783.99, 0.012, 0.22, 0.25},
                              {0.42, 0.0, 1046.50, 0.012, 0.35, 0.25}});
}

// "Uh-oh": a short G4, then a longer E4 that sinks a little; round, soft tones.
Signal UhOh(int samples) {
  return Synthesise(samples, {{0.02, 0.34, 392.00, 0.04, 0.5, 0.08, 1.0, 0.12},
                              {0.42, 0.0, 329.63, 0.05, 0.45, 0.4, 0.94, 0.12}});
}

void PutU32(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutU16(std::string& out, std::uint16_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8));
}

// RIFF WAVE with the chunks "fmt " (16-byte PCM), "fact" (sample count) and "data"; an odd data
// length gets the pad byte RIFF asks for, counted in the RIFF size but not in the data size.
std::string WaveFile(const std::vector<std::uint8_t>& pcm) {
  const auto size = static_cast<std::uint32_t>(pcm.size());
  const std::uint32_t pad = size % 2;
  std::string out;
  out += "RIFF";
  PutU32(out, 4 + (8 + 16) + (8 + 4) + (8 + size + pad));
  out += "WAVE";
  out += "fmt ";
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, kSampleRate);
  PutU32(out, kSampleRate);  // bytes per second
  PutU16(out, 1);            // block align
  PutU16(out, 8);            // bits per sample
  out += "fact";
  PutU32(out, 4);
  PutU32(out, size);
  out += "data";
  PutU32(out, size);
  out.append(pcm.begin(), pcm.end());
  if (pad) out.push_back('\0');
  return out;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    WriteFile(folder / "SOUND1.wav", WaveFile(ToPcm8(Blip(3396), 0.45)));
    WriteFile(folder / "SOUND2.wav", WaveFile(ToPcm8(Arpeggio(28770), 0.7)));
    WriteFile(folder / "SOUND3.wav", WaveFile(ToPcm8(UhOh(30977), 0.6)));
  } catch (const std::exception& e) {
    std::cerr << argv[0] << ": " << e.what() << '\n';
    return 1;
  }
  return 0;
}
