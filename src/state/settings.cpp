/*
 * Reads the settings from JSON, writes them back and tests clock times. read_settings hands each
 * group to its own reader, and a missing group or member takes its value from a default-built
 * struct, so the defaults are kept in the struct definitions alone. Reading checks types and
 * integer widths, not whether a value is one the user may choose. The member names in the readers
 * and in record_json must agree, or a saved value is silently replaced by its default at the next
 * read.
 */
#include "state/settings.hpp"

#include "state/record_reader.hpp"

namespace fq::state {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Needs two digits, which is_hh_mm has made sure of before it calls this: "23" gives 2 * 10 + 3 =
// 23.
int two_digits(std::string_view text) {
  return (text[0] - '0') * 10 + (text[1] - '0');
}

RefreshSettings read_refresh(const nlohmann::json& value, const std::string& where) {
  const MemberReader reader(value, where);
  const RefreshSettings fallback;
  // integer_or takes its width from the fallback's type. `parallel` is a std::uint8_t, so 300
  // throws, while 200 fits and is read although check_settings would refuse it.
  return {
      .auto_minutes = reader.integer_or("autoMinutes", fallback.auto_minutes),
      .on_launch = reader.boolean_or("onLaunch", fallback.on_launch),
      .parallel = reader.integer_or("parallel", fallback.parallel),
      .icons = reader.boolean_or("icons", fallback.icons),
      .auto_read = reader.boolean_or("autoRead", fallback.auto_read),
      .every_minutes = reader.integer_or("everyMinutes", fallback.every_minutes),
  };
}

CacheSettings read_cache(const nlohmann::json& value, const std::string& where) {
  const MemberReader reader(value, where);
  return {.keep_days = reader.integer_or("keepDays", CacheSettings{}.keep_days)};
}

QuietHours read_quiet_hours(const nlohmann::json& value, const std::string& where) {
  const MemberReader reader(value, where);
  // Not const, so that its two texts can be moved out below. An object holding only "from" still
  // gets "08:00" as its "to".
  QuietHours fallback = quiet_hours_default();
  return {
      .enabled = reader.boolean_or("enabled", fallback.enabled),
      .from = reader.text_or("from", std::move(fallback.from)),
      .to = reader.text_or("to", std::move(fallback.to)),
  };
}

NotifySettings read_notify(const nlohmann::json& value, const std::string& where) {
  const MemberReader reader(value, where);
  const NotifySettings fallback;
  // A missing "quietHours" takes the whole default group; one that is there but incomplete is
  // filled up member by member in read_quiet_hours.
  return {
      .review_state = reader.boolean_or("reviewState", fallback.review_state),
      .rejected = reader.boolean_or("rejected", fallback.rejected),
      .approved = reader.boolean_or("approved", fallback.approved),
      .live = reader.boolean_or("live", fallback.live),
      .low_reviews = reader.boolean_or("lowReviews", fallback.low_reviews),
      .crash = reader.boolean_or("crash", fallback.crash),
      .quiet_hours = reader.record_or("quietHours", read_quiet_hours, fallback.quiet_hours),
  };
}

}  // namespace

Settings settings_default() {
  return {};
}

QuietHours quiet_hours_default() {
  return {};
}

bool is_hh_mm(std::string_view text) {
  // The size is tested first because the fixed positions used below need all five bytes. "9:30"
  // has four and is refused.
  if (text.size() != 5 || text[2] != ':') return false;
  for (const std::size_t i : {0, 1, 3, 4}) {
    if (!is_digit(text[i])) return false;
  }
  // Digits in the right places are not enough: "24:00" fails as 24 is above 23, and "12:60" as 60
  // is above 59.
  return two_digits(text.substr(0, 2)) <= 23 && two_digits(text.substr(3, 2)) <= 59;
}

Settings read_settings(const nlohmann::json& value, const std::string& where) {
  const MemberReader reader(value, where);
  Settings fallback = settings_default();
  // The initialisers run from top to bottom, so when both "refresh" and "channel" have a wrong
  // type, the error names "refresh".
  return {
      .refresh = reader.record_or("refresh", read_refresh, fallback.refresh),
      .cache = reader.record_or("cache", read_cache, fallback.cache),
      .notify = reader.record_or("notify", read_notify, fallback.notify),
      .channel = reader.text_or("channel", std::move(fallback.channel)),
  };
}

nlohmann::ordered_json record_json(const Settings& settings) {
  const RefreshSettings& refresh = settings.refresh;
  const NotifySettings& notify = settings.notify;
  const QuietHours& quiet = notify.quiet_hours;
  using Json = nlohmann::ordered_json;
  // ordered_json keeps the members in the order given here, where a plain nlohmann::json would
  // sort them by name.
  return Json{
      {"refresh", Json{{"autoMinutes", refresh.auto_minutes},
                       {"onLaunch", refresh.on_launch},
                       {"parallel", refresh.parallel},
                       {"icons", refresh.icons},
                       {"autoRead", refresh.auto_read},
                       {"everyMinutes", refresh.every_minutes}}},
      {"cache", Json{{"keepDays", settings.cache.keep_days}}},
      {"notify", Json{{"reviewState", notify.review_state},
                      {"rejected", notify.rejected},
                      {"approved", notify.approved},
                      {"live", notify.live},
                      {"lowReviews", notify.low_reviews},
                      {"crash", notify.crash},
                      {"quietHours",
                       Json{{"enabled", quiet.enabled}, {"from", quiet.from}, {"to", quiet.to}}}}},
      {"channel", settings.channel},
  };
}

}  // namespace fq::state
