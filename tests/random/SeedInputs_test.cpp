// The seed's inputs: local date and time in the seed's form, the memory status from /proc texts.
#include "random/SeedInputs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

namespace rndgen {
namespace {

// Checks the functions that turn calendar and /proc data into seed inputs; each gets plain numbers
// or text, so no test depends on the machine's clock or memory. The date and time functions throw
// invalid_argument on values out of range, while the memory function reports zeros for what it
// cannot read.
TEST(DateSerial, CountsDaysFromThe30thOfDecember1899) {
  struct Case {
    int year, month, day;
    std::int32_t serial;
  };
  // 1 March 1900 is 2 + 31 + 28 = 61, as 1900 was no leap year; days before the start count
  // downward.
  const Case cases[] = {{1899, 12, 30, 0},   {1899, 12, 31, 1},   {1900, 1, 1, 2},
                        {1900, 3, 1, 61},    {2000, 1, 1, 36526}, {2024, 2, 29, 45351},
                        {1800, 1, 1, -36522}};
  for (const Case& tc : cases) {
    EXPECT_EQ(DateSerial(tc.year, tc.month, tc.day), tc.serial)
        << tc.year << "-" << tc.month << "-" << tc.day;
  }
}

TEST(DateSerial, RejectsImpossibleDates) {
  const int bad[][3] = {{2023, 2, 29}, {2024, 13, 1}, {2024, 0, 1}, {2024, 4, 31}, {2024, 1, 0}};
  for (const auto& d : bad) {
    EXPECT_THROW(DateSerial(d[0], d[1], d[2]), std::invalid_argument)
        << d[0] << "-" << d[1] << "-" << d[2];
  }
}

TEST(DayFraction, IsTheElapsedPartOfTheDay) {
  EXPECT_DOUBLE_EQ(DayFraction(0, 0, 0, 0), 0.0);
  EXPECT_DOUBLE_EQ(DayFraction(12, 0, 0, 0), 0.5);
  EXPECT_DOUBLE_EQ(DayFraction(18, 0, 0, 0), 0.75);
  EXPECT_DOUBLE_EQ(DayFraction(0, 0, 1, 500), 1.5 / 86400.0);
  // The result stays below 1 even in the last millisecond; hour 24 and millisecond 1000 are
  // refused, not carried over.
  EXPECT_LT(DayFraction(23, 59, 59, 999), 1.0);
  EXPECT_THROW(DayFraction(24, 0, 0, 0), std::invalid_argument);
  EXPECT_THROW(DayFraction(0, -1, 0, 0), std::invalid_argument);
  EXPECT_THROW(DayFraction(0, 0, 0, 1000), std::invalid_argument);
}

TEST(MemoryStatusFromProc, ReadsTheFieldsAndKeepsTheLow32Bits) {
  const char* meminfo =
      "MemTotal:       16318536 kB\n"
      "MemFree:         1000000 kB\n"
      "MemAvailable:    4194305 kB\n"  // 4 GiB + 1 KiB: only the 1 KiB is left in 32 bits
      "SwapTotal:       2097148 kB\n"
      "SwapFree:           1234 kB\n";
  const char* status =
      "Name:\tfiguron\n"
      "VmPeak:\t  300000 kB\n"
      "VmSize:\t  200000 kB\n";
  // The free address space is the limit less VmSize, not VmPeak: 2^32 + 1000000000 - 204800000, of
  // which 795200000 is left in 32 bits.
  const TMemoryStatus m = MemoryStatusFromProc(meminfo, status, 0x1'0000'0000ull + 1'000'000'000);
  EXPECT_EQ(m.AvailPhys, 1024u);
  EXPECT_EQ(m.AvailPageFile, 1234u * 1024u);
  EXPECT_EQ(m.AvailVirtual, 1'000'000'000u - 200000u * 1024u);
}

TEST(MemoryStatusFromProc, GivesZerosForWhatItCannotRead) {
  struct Case {
    const char* name;
    const char* meminfo;
    const char* status;
    std::uint64_t addressSpace;
  };
  // Without a readable VmSize the result is 0, not the whole 1 GiB limit. In the last row 1 GiB -
  // 2 GiB would wrap to 3221225472 in 32 bits, so it has to be held at 0.
  const Case cases[] = {
      {"empty texts", "", "", 1u << 30},
      {"fields missing", "MemFree: 5 kB\nSwapTotal: 7 kB\n", "VmPeak: 9 kB\n", 1u << 30},
      {"values unreadable", "MemAvailable: lots\nSwapFree:\n", "VmSize: ?? kB\n", 1u << 30},
      {"prefix of a longer key", "MemAvailableX: 5 kB\n", "VmSizeNow: 5 kB\n", 1u << 30},
      {"more in use than the limit", "", "VmSize: 2097152 kB\n", 1u << 30},
  };
  for (const Case& tc : cases) {
    const TMemoryStatus m = MemoryStatusFromProc(tc.meminfo, tc.status, tc.addressSpace);
    EXPECT_EQ(m.AvailPhys, 0u) << tc.name;
    EXPECT_EQ(m.AvailPageFile, 0u) << tc.name;
    EXPECT_EQ(m.AvailVirtual, 0u) << tc.name;
  }
}

TEST(ProcFieldBytes, TakesValuesWithoutAUnitAsBytes) {
  // The bare 3 is not multiplied by 1024. The second field ends the text without a newline and
  // must still be found.
  EXPECT_EQ(ProcFieldBytes("HugePages_Free:       3\nHugepagesize: 2048 kB", "HugePages_Free"), 3u);
  EXPECT_EQ(ProcFieldBytes("HugePages_Free:       3\nHugepagesize: 2048 kB", "Hugepagesize"),
            2048u * 1024u);
}

}  // namespace
}  // namespace rndgen
