#include "random/SystemSeedSource.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "random/SeedInputs.h"

namespace rndgen {

namespace {

// The user part of the address space when no limit is set (x86-64 and most 64-bit Linux systems).
constexpr std::uint64_t kUserAddressSpace =
    sizeof(void*) == 8 ? (std::uint64_t{1} << 47) : (std::uint64_t{3} << 30);

// The whole file, or an empty text when it cannot be read. Read with the system's calls: a C++
// file stream would set up the standard library's locales at start-up for two small texts.
std::string ReadFile(const char* path) {
  const int file = open(path, O_RDONLY | O_CLOEXEC);
  if (file < 0) return {};
  std::string text;
  char chunk[4096];
  for (;;) {
    const ssize_t got = read(file, chunk, sizeof chunk);
    if (got > 0) {
      text.append(chunk, static_cast<std::size_t>(got));
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else {
      if (got < 0) text.clear();
      break;
    }
  }
  close(file);
  return text;
}

std::uint64_t AddressSpaceLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) return limit.rlim_cur;
  return kUserAddressSpace;
}

struct TLocalTime {
  std::tm fields{};
  int millisecond = 0;
};

std::optional<TLocalTime> LocalNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  TLocalTime local;
  if (localtime_r(&seconds, &local.fields) == nullptr) return std::nullopt;
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  local.millisecond = static_cast<int>(ms < 0 ? ms + 1000 : ms);
  return local;
}

}  // namespace

TMemoryStatus TSystemSeedSource::MemoryStatus() {
  // Unreadable files give empty texts, and so zeros: the seed goes on with what it has.
  return MemoryStatusFromProc(ReadFile("/proc/meminfo"), ReadFile("/proc/self/status"),
                              AddressSpaceLimit());
}

std::int32_t TSystemSeedSource::Date() {
  const auto local = LocalNow();
  if (!local) return 0;
  try {
    return DateSerial(local->fields.tm_year + 1900, local->fields.tm_mon + 1,
                      local->fields.tm_mday);
  } catch (const std::invalid_argument&) {
    return 0;
  }
}

double TSystemSeedSource::TimeOfDay() {
  const auto local = LocalNow();
  if (!local) return 0.0;
  try {
    return DayFraction(local->fields.tm_hour, local->fields.tm_min, local->fields.tm_sec,
                       local->millisecond);
  } catch (const std::invalid_argument&) {
    return 0.0;
  }
}

void TSystemSeedSource::YieldTimeSlice() { std::this_thread::yield(); }

}  // namespace rndgen
