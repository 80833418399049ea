#pragma once

#include <cstdint>
#include <string>

namespace fq::util {

// Whole Unix seconds of the clock; 0 for a clock set before 1970.
std::uint64_t unix_seconds_now();

// Whole Unix milliseconds: the system clock's own when no test clock is set, else the test
// clock's seconds x 1000; 0 for a clock set before 1970.
std::uint64_t unix_millis_now();

// The clock behind unix_seconds_now: the system clock unless a test drives time itself.
using UnixClock = std::uint64_t (*)();
std::uint64_t system_unix_seconds();
void set_unix_clock(UnixClock clock);

// "YYYY-MM-DDTHH:MM:SSZ", proleptic Gregorian, UTC.
std::string utc_text_from_seconds(std::uint64_t seconds);
std::string utc_now_text();

// The time text without '-' and ':' ("20261213T183240Z"), for backup file names.
std::string file_stamp();

}  // namespace fq::util
