#pragma once
// Sounds as played: a private PulseAudio server whose only output is a null sink, recorded from
// the sink's monitor, and a measure of how much two recordings sound alike. Any program started
// with Environment() plays into the sink, whichever audio library it uses to reach PulseAudio.
#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace acceptance {

// Mono 16-bit samples at kSoundRate.
using Samples = std::vector<double>;
inline constexpr int kSoundRate = 22050;

class SoundServer {
 public:
  SoundServer();
  ~SoundServer();
  SoundServer(const SoundServer&) = delete;
  SoundServer& operator=(const SoundServer&) = delete;

  bool Ok() const { return ok_; }
  // What a program needs in its environment to play here (PULSE_SERVER and friends).
  std::vector<std::pair<std::string, std::string>> Environment() const;

  // The server as a machine's may behave: stopped where it stands (SIGSTOP), as a hung server
  // that keeps its socket open; going on again (SIGCONT); or killed outright.
  void Freeze();
  void Thaw();
  void Kill();

  // Records what the sink plays from now until StopRecording.
  void StartRecording();
  Samples StopRecording();

 private:
  std::string dir_;
  pid_t server_ = -1;
  pid_t recorder_ = -1;
  bool ok_ = false;
};

// The samples of a RIFF WAVE file of 8- or 16-bit PCM (the first channel), scaled to -1..1;
// empty when the file cannot be read.
Samples ReadWave(const std::string& path);

// The largest magnitude of `sound`'s samples; 0 for silence or no samples.
double Peak(const Samples& sound);

// The part of `sound` from the first to the last sample louder than a tenth of its peak.
Samples Audible(const Samples& sound);

// How alike two sounds' spectra are, from 0 (nothing in common) to 1 (the same), independent of
// loudness and of where in the recording they start.
double SpectralLikeness(const Samples& a, const Samples& b);

}  // namespace acceptance
