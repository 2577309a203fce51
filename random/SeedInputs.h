#pragma once

// Turns the system's readings into the inputs of the seed: the local date and time in the form the
// seed mixes them, and the memory status from the text of /proc files. Pure functions, no I/O.

#include <cstdint>
#include <string_view>

#include "random/RNDGen.h"

namespace rndgen {

// Whole days from 30 December 1899 to the given date (negative before it). An impossible date
// (month 13, 30 February) throws std::invalid_argument.
std::int32_t DateSerial(int year, int month, int day);

// The elapsed fraction of the day at the given time, 0 at midnight. Out-of-range fields throw
// std::invalid_argument; second 60 (a leap second) is accepted.
double DayFraction(int hour, int minute, int second, int millisecond);

// The value of field `key` ("MemAvailable", "VmSize", ...) of a /proc text of "Key:  value kB"
// lines, in bytes; 0 when the field is missing or unreadable.
std::uint64_t ProcFieldBytes(std::string_view text, std::string_view key);

// The memory status from the text of /proc/meminfo and /proc/self/status and the size of the
// address space the process may use: available physical memory (MemAvailable), free swap in place
// of page-file space, and the address space not yet taken (the limit minus VmSize). Missing fields
// give 0; each count is cut to its low 32 bits.
TMemoryStatus MemoryStatusFromProc(std::string_view meminfo, std::string_view self_status,
                                   std::uint64_t address_space);

}  // namespace rndgen
