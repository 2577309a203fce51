/*
 * Runs a private PulseAudio daemon with a single null sink, records what clients play into it, and
 * compares sounds by level and spectrum. The constructor starts the daemon in a temporary folder,
 * and a program given Environment() plays into that sink. StartRecording captures the sink's
 * monitor into a raw file, which StopRecording turns into samples from -1 up to just below 1, the
 * same scale ReadWave gives for a file on disk. Audible and SpectralLikeness can then compare the
 * two. Processes are tracked by pid, where a value of zero or less means there is nothing to
 * signal.
 */
#include "acceptance/SoundServer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>
#include <thread>

namespace acceptance {

namespace {

using namespace std::chrono_literals;

// Starts `argv` with its standard output into `out` (or /dev/null) and its errors into /dev/null.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            const std::string& out = "/dev/null") {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // Only the child gets here; the parent has returned with the pid, or -1 if fork failed, which
  // Stop ignores.
  const int null = open("/dev/null", O_WRONLY);
  const int to = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(to, STDOUT_FILENO);
  dup2(null, STDERR_FILENO);
  // putenv keeps the pointer instead of copying, which is enough because `env` outlives the exec.
  for (const std::string& entry : env) putenv(const_cast<char*>(entry.c_str()));
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  // Reached only when exec fails; _exit leaves the parent's copied stdio buffers and exit handlers
  // alone.
  _exit(127);
}

// Blocks until the child is reaped, then resets `pid`, so a second call does nothing.
void Stop(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  kill(pid, SIGCONT);  // a stopped process takes the SIGTERM only once it runs again
  waitpid(pid, nullptr, 0);
  pid = -1;
}

std::string Socket(const std::string& dir) { return dir + "/native"; }

std::vector<std::string> ClientEnv(const std::string& dir) {
  return {"PULSE_SERVER=unix:" + Socket(dir), "PULSE_RUNTIME_PATH=" + dir + "/client",
          "PULSE_COOKIE=" + dir + "/cookie"};
}

// The magnitude of `sound` at `hz` (Goertzel), over its whole length.
double Magnitude(const Samples& sound, double hz) {
  const double w = 2.0 * std::numbers::pi * hz / kSoundRate;
  const double coefficient = 2.0 * std::cos(w);
  double s1 = 0, s2 = 0;
  for (double x : sound) {
    const double s0 = x + coefficient * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  // Gives the magnitude from the last two states without forming the complex value; the clamp
  // keeps a rounding error below zero from turning into NaN.
  return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - coefficient * s1 * s2));
}

// The spectrum from 100 Hz to 5 kHz in steps of 20 Hz, scaled to length 1.
std::vector<double> Spectrum(const Samples& sound) {
  // 246 bins in all; silence leaves them at zero, since there is no length to divide by.
  std::vector<double> bins;
  double norm = 0;
  for (double hz = 100; hz <= 5000; hz += 20) {
    bins.push_back(Magnitude(sound, hz));
    norm += bins.back() * bins.back();
  }
  norm = std::sqrt(norm);
  if (norm > 0)
    for (double& bin : bins) bin /= norm;
  return bins;
}

}  // namespace

SoundServer::SoundServer() {
  char dir[] = "/tmp/figuron-pulse-XXXXXX";
  if (mkdtemp(dir) == nullptr) return;
  dir_ = dir;
  const std::string script = dir_ + "/server.pa";
  std::ofstream(script) << "load-module module-null-sink sink_name=figuron_test rate=" << kSoundRate
                        << " channels=1\n"
                        << "set-default-sink figuron_test\n"
                        << "load-module module-native-protocol-unix socket=" << Socket(dir_)
                        << " auth-anonymous=1\n";
  server_ =
      Spawn({"pulseaudio", "-n", "-F", script, "--daemonize=no", "--exit-idle-time=-1",
             "--disable-shm=yes", "--use-pid-file=no", "--log-target=stderr"},
            {"HOME=" + dir_, "XDG_RUNTIME_DIR=" + dir_, "PULSE_RUNTIME_PATH=" + dir_ + "/rt"});
  // Waits up to 5 s (100 times 50 ms) for the socket file, whose appearance is what sets ok_.
  for (int i = 0; i < 100 && !ok_; ++i) {
    std::this_thread::sleep_for(50ms);
    struct stat info {};
    ok_ = stat(Socket(dir_).c_str(), &info) == 0;
  }
  std::this_thread::sleep_for(200ms);
}

SoundServer::~SoundServer() {
  Stop(recorder_);
  Stop(server_);
  if (!dir_.empty()) std::system(("rm -rf '" + dir_ + "'").c_str());
}

std::vector<std::pair<std::string, std::string>> SoundServer::Environment() const {
  std::vector<std::pair<std::string, std::string>> env;
  for (const std::string& entry : ClientEnv(dir_)) {
    // Splits at the first '=' only, so a value may itself contain one.
    const auto at = entry.find('=');
    env.emplace_back(entry.substr(0, at), entry.substr(at + 1));
  }
  return env;
}

void SoundServer::Freeze() {
  // The stopped process keeps its socket open, so clients see a server that doesn't answer, not a
  // closed connection.
  if (server_ > 0) kill(server_, SIGSTOP);
}

void SoundServer::Thaw() {
  if (server_ > 0) kill(server_, SIGCONT);
}

void SoundServer::Kill() {
  if (server_ <= 0) return;
  kill(server_, SIGKILL);
  waitpid(server_, nullptr, 0);
  // Turns later Freeze, Thaw and Stop calls into no-ops, so a reaped pid is never signalled.
  server_ = -1;
}

void SoundServer::StartRecording() {
  // Ends an earlier recording first, as both would write to the same file, which Spawn truncates.
  Stop(recorder_);
  recorder_ = Spawn({"parec", "-d", "figuron_test.monitor", "--format=s16le",
                     "--rate=" + std::to_string(kSoundRate), "--channels=1", "--raw"},
                    ClientEnv(dir_), dir_ + "/recording.raw");
  std::this_thread::sleep_for(300ms);  // the stream is connected
}

Samples SoundServer::StopRecording() {
  // Waits for the recorder to exit, so the file is no longer growing when it is read.
  Stop(recorder_);
  std::ifstream in(dir_ + "/recording.raw", std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  Samples sound;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    // Little-endian pairs: bytes 0x00 0x80 make 0x8000, which is -32768 as signed and so -1.0.
    const auto value = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                 (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
    sound.push_back(value / 32768.0);
  }
  return sound;
}

Samples ReadWave(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> file{std::istreambuf_iterator<char>(in), {}};
  const auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(file[at] | file[at + 1] << 8 | file[at + 2] << 16 |
                                      file[at + 3] << 24);
  };
  Samples sound;
  if (file.size() < 12) return sound;
  int bits = 0, channels = 1;
  // Walks the RIFF chunks after the 12-byte header; a chunk that claims more bytes than remain
  // ends the walk.
  for (std::size_t at = 12; at + 8 <= file.size();) {
    const std::string tag(file.begin() + at, file.begin() + at + 4);
    const std::size_t size = u32(at + 4), body = at + 8;
    if (body + size > file.size()) break;
    if (tag == "fmt " && size >= 16) {
      channels = file[body + 2];
      bits = file[body + 14];
    } else if (tag == "data" && (bits == 8 || bits == 16)) {
      const std::size_t frame = static_cast<std::size_t>(channels) * bits / 8;
      // Steps a whole frame but reads only its first sample, so a stereo file yields its first
      // channel.
      for (std::size_t i = body; i + frame <= body + size; i += frame)
        sound.push_back(bits == 8
                            ? (file[i] - 128) / 128.0
                            : static_cast<std::int16_t>(file[i] | file[i + 1] << 8) / 32768.0);
      return sound;
    }
    // Chunks are padded to even length: a size of 5 moves on by 8 + 5 + 1 bytes.
    at = body + size + size % 2;
  }
  return sound;
}

double Peak(const Samples& sound) {
  double peak = 0;
  for (double x : sound) peak = std::max(peak, std::abs(x));
  return peak;
}

Samples Audible(const Samples& sound) {
  const double peak = Peak(sound);
  if (peak == 0) return {};
  // Trims both ends below a tenth of the peak, e.g. under 0.05 for a peak of 0.5; quiet stretches
  // in between stay.
  std::size_t first = 0, last = sound.size();
  while (first < sound.size() && std::abs(sound[first]) < peak / 10) ++first;
  while (last > first && std::abs(sound[last - 1]) < peak / 10) --last;
  return Samples(sound.begin() + static_cast<std::ptrdiff_t>(first),
                 sound.begin() + static_cast<std::ptrdiff_t>(last));
}

double SpectralLikeness(const Samples& a, const Samples& b) {
  // Both spectra have length 1, so the dot product is the cosine between them: about 1 for the
  // same shape at any loudness, 0 if either is silent.
  const std::vector<double> x = Spectrum(a), y = Spectrum(b);
  double dot = 0;
  for (std::size_t i = 0; i < x.size(); ++i) dot += x[i] * y[i];
  return dot;
}

}  // namespace acceptance
