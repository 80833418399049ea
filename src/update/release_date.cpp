/*
 * Reads a date and time from left to right and turns it into Unix seconds. The helpers share one
 * cursor, `at`: they check the text where it stands and move it past what they accept, so the
 * calls must follow the order of the fields. Date and time ranges are checked only once the whole
 * text has been read.
 */
#include "update/release_date.hpp"

#include <chrono>

namespace fq::update {
namespace {

// Reads exactly `width` digits at `at`, moving past them.
std::optional<int> digits(std::string_view text, std::size_t& at, std::size_t width) {
  if (text.size() < at + width) return std::nullopt;
  int value = 0;
  for (std::size_t i = 0; i < width; ++i) {
    const char c = text[at + i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  at += width;
  return value;
}

// Takes one character if it is among `choices`. Otherwise, and at the end of the text, `at` stays
// put, which lets a caller try an optional part such as the fraction.
bool expect(std::string_view text, std::size_t& at, std::string_view choices) {
  if (at >= text.size() || choices.find(text[at]) == std::string_view::npos) return false;
  ++at;
  return true;
}

// The offset from UTC in seconds: "Z", or "+hh:mm" / "-hh:mm".
std::optional<int> utc_offset(std::string_view text, std::size_t& at) {
  if (expect(text, at, "Zz")) return 0;
  if (at >= text.size() || (text[at] != '+' && text[at] != '-')) return std::nullopt;
  const int sign = text[at++] == '-' ? -1 : 1;
  const auto hours = digits(text, at, 2);
  if (!hours || !expect(text, at, ":")) return std::nullopt;
  const auto minutes = digits(text, at, 2);
  if (!minutes || *hours > 23 || *minutes > 59) return std::nullopt;
  // "-05:30" gives -(5 * 3600 + 30 * 60) = -19800.
  return sign * (*hours * 3600 + *minutes * 60);
}

}  // namespace

std::optional<std::int64_t> unix_seconds_from_rfc3339(std::string_view text) {
  std::size_t at = 0;
  const auto year = digits(text, at, 4);
  if (!year || !expect(text, at, "-")) return std::nullopt;
  const auto month = digits(text, at, 2);
  if (!month || !expect(text, at, "-")) return std::nullopt;
  const auto day = digits(text, at, 2);
  if (!day || !expect(text, at, "Tt ")) return std::nullopt;
  const auto hour = digits(text, at, 2);
  if (!hour || !expect(text, at, ":")) return std::nullopt;
  const auto minute = digits(text, at, 2);
  if (!minute || !expect(text, at, ":")) return std::nullopt;
  const auto second = digits(text, at, 2);
  if (!second) return std::nullopt;
  if (expect(text, at, ".")) {
    const std::size_t first = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    // A point needs at least one digit after it, so "05:00:00.Z" is refused.
    if (at == first) return std::nullopt;
  }
  const auto offset = utc_offset(text, at);
  if (!offset || at != text.size()) return std::nullopt;

  // Holds even month 13 or 30 February without complaint; ok() must refuse them before sys_days
  // converts the date.
  const std::chrono::year_month_day date{std::chrono::year(*year),
                                         std::chrono::month(static_cast<unsigned>(*month)),
                                         std::chrono::day(static_cast<unsigned>(*day))};
  // A leap second (":60") counts as the second after ":59".
  if (!date.ok() || *hour > 23 || *minute > 59 || *second > 60) return std::nullopt;
  const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
  // Local time is UTC plus the offset, so the offset is subtracted: 07:00:00+02:00 gives 25200 -
  // 7200 = 18000, which is 05:00 UTC.
  return days * 86400 + *hour * 3600 + *minute * 60 + *second - *offset;
}

}  // namespace fq::update
