/*
 * Tests settings against the values a user may choose and returns at the first one refused.
 * Reading stored settings does not apply these sets, so a record from the disk can hold values
 * that fail here.
 */
#include "state/settings_rules.hpp"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace fq::state {
namespace {

// The channel call names T as std::string_view so that texts are compared; with plain literals as
// const char* the pointers would be.
template <class T>
bool one_of(T value, std::initializer_list<T> allowed) {
  return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

}  // namespace

util::ErrorText check_settings(const Settings& settings) {
  const RefreshSettings& refresh = settings.refresh;
  if (!one_of<std::uint32_t>(refresh.auto_minutes, {0u, 15u, 30u, 60u, 180u, 720u})) {
    return "refresh: 0 (off), 15, 30, 60, 180 or 720 minutes";
  }
  if (!one_of<std::uint32_t>(refresh.every_minutes, {0u, 5u, 15u, 30u, 60u})) {
    return "background reading: 0 (only on start), 5, 15, 30 or 60 minutes";
  }
  // Both ends are accepted. Unlike the minutes and days, 0 has no special meaning here and is
  // refused.
  if (refresh.parallel < 1 || refresh.parallel > 8) return "parallel reads: 1 to 8";
  if (!one_of<std::uint32_t>(settings.cache.keep_days, {0u, 7u, 30u, 90u, 365u})) {
    return "keep saved reads: 0 (always), 7, 30, 90 or 365 days";
  }
  const QuietHours& quiet = settings.notify.quiet_hours;
  // The two times are not compared with each other, so a span over midnight such as the default
  // "23:00" to "08:00" passes.
  if (!is_hh_mm(quiet.from) || !is_hh_mm(quiet.to)) {
    return "quiet hours: times as HH:MM (00:00 to 23:59)";
  }
  // "beta" is taken although the message offers only the other two.
  if (!one_of<std::string_view>(settings.channel, {"stable", "dev", "beta"})) {
    return "channel: stable or dev";
  }
  return std::nullopt;
}

}  // namespace fq::state
