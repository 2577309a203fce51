/*
 * Turns calendar fields, clock fields and /proc text into the numbers that go into the seed.
 * Impossible dates and times throw, while a memory field that cannot be found becomes 0. Only
 * MemoryStatusFromProc builds on another function here, ProcFieldBytes.
 */
#include "random/SeedInputs.h"

#include <chrono>
#include <stdexcept>

namespace rndgen {

std::int32_t DateSerial(int year, int month, int day) {
  using namespace std::chrono;
  // Checked before the casts, since chrono's month and day cannot hold negative or large values;
  // 30 February passes here and is refused by ok().
  if (month < 1 || month > 12 || day < 1 || day > 31)
    throw std::invalid_argument("DateSerial: no such date");
  const year_month_day date{std::chrono::year{year},
                            std::chrono::month{static_cast<unsigned>(month)},
                            std::chrono::day{static_cast<unsigned>(day)}};
  if (!date.ok()) throw std::invalid_argument("DateSerial: no such date");
  constexpr sys_days kEpoch = sys_days{1899y / December / 30};
  // 30 December 1899 itself is day 0, so 1 January 1900 gives 2.
  return static_cast<std::int32_t>((sys_days{date} - kEpoch).count());
}

double DayFraction(int hour, int minute, int second, int millisecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 60 ||
      millisecond < 0 || millisecond > 999)
    throw std::invalid_argument("DayFraction: time out of range");
  const std::int64_t ms = ((hour * 60 + minute) * 60 + second) * 1000 + millisecond;
  return static_cast<double>(ms) / 86400000.0;
}

std::uint64_t ProcFieldBytes(std::string_view text, std::string_view key) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    // The colon must follow the key at once, so the mere start of a longer field name does not
    // match; the length test keeps line[key.size()] inside the line.
    if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ':')
      continue;
    std::size_t p = key.size() + 1;
    while (p < line.size() && (line[p] == ' ' || line[p] == '\t')) ++p;
    if (p == line.size() || line[p] < '0' || line[p] > '9') return 0;
    std::uint64_t value = 0;
    for (; p < line.size() && line[p] >= '0' && line[p] <= '9'; ++p) {
      value = value * 10 + static_cast<std::uint64_t>(line[p] - '0');
    }
    while (p < line.size() && line[p] == ' ') ++p;
    if (line.substr(p).starts_with("kB")) value *= 1024;
    return value;
  }
  return 0;
}

TMemoryStatus MemoryStatusFromProc(std::string_view meminfo, std::string_view self_status,
                                   std::uint64_t address_space) {
  const std::uint64_t used = ProcFieldBytes(self_status, "VmSize");
  // A missing VmSize gives 0, not the whole address space; the second test keeps the unsigned
  // subtraction from wrapping.
  const std::uint64_t free_space = used != 0 && used < address_space ? address_space - used : 0;
  TMemoryStatus status;
  // The cast keeps the low 32 bits: 5 GiB becomes 1 GiB.
  status.AvailPhys = static_cast<std::uint32_t>(ProcFieldBytes(meminfo, "MemAvailable"));
  status.AvailPageFile = static_cast<std::uint32_t>(ProcFieldBytes(meminfo, "SwapFree"));
  status.AvailVirtual = static_cast<std::uint32_t>(free_space);
  return status;
}

}  // namespace rndgen
