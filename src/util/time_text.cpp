/*
 * Reads the time through one replaceable clock and writes it as UTC text. The current-time texts
 * go through unix_seconds_now, so a clock set with set_unix_clock drives them as well. The
 * calendar is worked out here by arithmetic, without the C library's time functions or time zone.
 */
#include "util/time_text.hpp"

#include <atomic>
#include <chrono>
#include <cstdio>

namespace fq::util {

namespace {
// Atomic, so the clock can be replaced while other threads read the time.
std::atomic<UnixClock> current_clock{system_unix_seconds};
}  // namespace

std::uint64_t unix_seconds_now() {
  return current_clock.load()();
}

std::uint64_t unix_millis_now() {
  // Loaded once, so the clock that is compared is also the one that is called.
  const UnixClock clock = current_clock.load();
  if (clock != system_unix_seconds) return clock() * 1000;
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count();
  return millis < 0 ? 0 : static_cast<std::uint64_t>(millis);
}

void set_unix_clock(UnixClock clock) {
  // Null puts the system clock back, so the stored pointer is never null and can be called
  // unchecked.
  current_clock = clock ? clock : system_unix_seconds;
}

std::uint64_t system_unix_seconds() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since_epoch).count();
  return seconds < 0 ? 0 : static_cast<std::uint64_t>(seconds);
}

std::string utc_text_from_seconds(std::uint64_t seconds) {
  // Days-to-civil conversion on unsigned numbers only; valid for every year this program meets.
  const std::uint64_t days = seconds / 86400;
  const std::uint64_t secs = seconds % 86400;
  // Counts days from 0000-03-01 instead of 1970-01-01. With years starting in March the leap day
  // comes last, and no month's offset depends on it.
  const std::uint64_t z = days + 719468;
  // 400 Gregorian years are always 146097 days, so the rest works within one such era.
  const std::uint64_t era = z / 146097;
  const std::uint64_t doe = z % 146097;
  // Takes out the leap days before dividing by 365. Day 0 of 1970 has doe 135080, which gives
  // (135080 - 92 + 3 - 0) / 365 = 369.
  const std::uint64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::uint64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months from March on repeat a pattern of 153 days in five months. For 1970-01-01 doy is 306,
  // so mp is 10, the day is 1 and the month is 1.
  const std::uint64_t mp = (5 * doy + 2) / 153;
  const std::uint64_t day = doy - (153 * mp + 2) / 5 + 1;
  const std::uint64_t month = mp < 10 ? mp + 3 : mp - 9;
  // January and February belong to the March-based year before, hence the added 1: 369 + 1600 + 1
  // = 1970.
  const std::uint64_t year = yoe + 400 * era + (month <= 2 ? 1 : 0);

  char text[128];
  std::snprintf(text, sizeof text, "%04llu-%02llu-%02lluT%02llu:%02llu:%02lluZ",
                static_cast<unsigned long long>(year), static_cast<unsigned long long>(month),
                static_cast<unsigned long long>(day), static_cast<unsigned long long>(secs / 3600),
                static_cast<unsigned long long>(secs % 3600 / 60),
                static_cast<unsigned long long>(secs % 60));
  return text;
}

std::string utc_now_text() {
  return utc_text_from_seconds(unix_seconds_now());
}

std::string file_stamp() {
  std::string stamp;
  for (const char c : utc_now_text()) {
    if (c != '-' && c != ':') stamp += c;
  }
  return stamp;
}

}  // namespace fq::util
