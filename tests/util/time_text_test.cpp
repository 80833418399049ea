#include "util/time_text.hpp"

#include <gtest/gtest.h>

namespace fq::util {
namespace {

TEST(TimeText, FormatsCalendarEdges) {
  const struct {
    std::uint64_t seconds;
    const char* text;
  } cases[] = {
      {0, "1970-01-01T00:00:00Z"},
      {951782400, "2000-02-29T00:00:00Z"},   // leap day of a year divisible by 400
      {4107542399, "2100-02-28T23:59:59Z"},  // 2100 is no leap year...
      {4107542400, "2100-03-01T00:00:00Z"},  // ...so March follows February 28
      {1798761599, "2026-12-31T23:59:59Z"},
      {253402300799, "9999-12-31T23:59:59Z"},
      {253402300800, "10000-01-01T00:00:00Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(utc_text_from_seconds(c.seconds), c.text) << c.seconds;
}

TEST(TimeText, NowAndStampFollowTheClock) {
  set_unix_clock([]() -> std::uint64_t { return 951782400 + 3661; });
  EXPECT_EQ(utc_now_text(), "2000-02-29T01:01:01Z");
  EXPECT_EQ(file_stamp(), "20000229T010101Z");
  EXPECT_EQ(unix_millis_now(), std::uint64_t{951782400 + 3661} * 1000);
  set_unix_clock(nullptr);
  EXPECT_GT(unix_seconds_now(), 1700000000u);
  // Without a test clock the system clock speaks, to the millisecond.
  const std::uint64_t before = unix_seconds_now() * 1000;
  const std::uint64_t millis = unix_millis_now();
  EXPECT_GE(millis, before);
  EXPECT_LT(millis, before + 2000);
}

}  // namespace
}  // namespace fq::util
