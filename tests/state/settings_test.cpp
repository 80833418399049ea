/*
 * Checks how the settings record is read, filled up with defaults and written back. read_settings
 * accepts an object with any part left out, and each absent member takes its own default, also
 * inside nested objects. The reader is strict about types and number ranges but not about meaning,
 * so an unknown channel name passes. One wrong value fails the whole record with a message that
 * names its path. is_hh_mm, tested last, is a separate check on the text of a time.
 */
#include "state/settings.hpp"

#include <gtest/gtest.h>

#include "record_test_support.hpp"
#include "util/json_document.hpp"

namespace fq::state {
namespace {

TEST(Settings, DefaultsInCompactForm) {
  // The text fixes the defaults, the member names and their order together, so changing one of
  // them shows up here.
  EXPECT_EQ(util::compact_text(record_json(settings_default())),
            R"({"refresh":{"autoMinutes":0,"onLaunch":false,"parallel":4,"icons":true,)"
            R"("autoRead":true,"everyMinutes":15},"cache":{"keepDays":30},"notify":)"
            R"({"reviewState":true,"rejected":true,"approved":true,"live":true,)"
            R"("lowReviews":true,"crash":true,"quietHours":{"enabled":false,"from":"23:00",)"
            R"("to":"08:00"}},"channel":"stable"})");
  EXPECT_EQ(settings_default().notify.quiet_hours, quiet_hours_default());
}

TEST(Settings, MissingMembersTakeTheirDefaultsOneByOne) {
  EXPECT_EQ(read_settings(parsed("{}")), settings_default());

  // quietHours gives only "enabled", so "from" and "to" must still come out as 23:00 and 08:00. A
  // reader that replaced nested objects as a whole would lose them.
  const Settings read = read_settings(parsed(
      R"({"refresh": {"parallel": 0, "icons": false}, "notify": {"crash": false,
          "quietHours": {"enabled": true}}, "unknown": [1, 2], "channel": "Nightly"})"));
  Settings expected = settings_default();
  expected.refresh.parallel = 0;  // value sets are the command's business, not the reader's
  expected.refresh.icons = false;
  expected.notify.crash = false;
  expected.notify.quiet_hours.enabled = true;
  expected.channel = "Nightly";
  EXPECT_EQ(read, expected);

  // Here the whole quietHours object is absent although its parent is present.
  const Settings without_quiet_hours = read_settings(parsed(R"({"notify": {"live": false}})"));
  EXPECT_EQ(without_quiet_hours.notify.quiet_hours, quiet_hours_default());
}

TEST(Settings, RoundTripsThroughItsJson) {
  Settings settings;
  // Each refresh value differs from its default, 720 for 0 or 8 for 4, so a member lost on the way
  // would come back as the default and fail the comparison.
  settings.refresh = {720, true, 8, false, false, 0};
  settings.cache.keep_days = 365;
  // The six flags alternate, so two neighbours swapped in reading or writing would show. The quiet
  // hours all differ from their defaults.
  settings.notify = {false, true, false, true, false, true, {true, "00:00", "23:59"}};
  settings.channel = "dev";
  EXPECT_EQ(read_settings(parsed(util::compact_text(record_json(settings)))), settings);
}

TEST(Settings, WrongShapesFailTheWholeReading) {
  // 255 is the largest 8-bit value: cut to eight bits, 256 would become 0 and 300 would become 44,
  // so both must be refused and not shortened. 4294967296 is one more than 32 bits can hold. 15.0
  // and 3e1 are whole numbers in value but are refused for the way they are written. keepDays
  // given twice fails even though both values are 7.
  const struct {
    const char* text;
    const char* failure;
  } cases[] = {
      {R"({"refresh": {"parallel": 256}})",
       "`refresh.parallel`: expected an unsigned 8-bit integer, found 256"},
      {R"({"refresh": {"parallel": 300}})",
       "`refresh.parallel`: expected an unsigned 8-bit integer, found 300"},
      {R"({"refresh": {"autoMinutes": -1}})",
       "`refresh.autoMinutes`: expected an unsigned 32-bit integer, found -1"},
      {R"({"refresh": {"everyMinutes": 4294967296}})",
       "`refresh.everyMinutes`: expected an unsigned 32-bit integer, found 4294967296"},
      {R"({"refresh": {"everyMinutes": 15.0}})",
       "`refresh.everyMinutes`: expected an unsigned 32-bit integer, found a number with a "
       "fraction or an exponent"},
      {R"({"cache": {"keepDays": 3e1}})",
       "`cache.keepDays`: expected an unsigned 32-bit integer, found a number with a fraction "
       "or an exponent"},
      {R"({"refresh": {"onLaunch": 1}})", "`refresh.onLaunch`: expected a boolean, found 1"},
      {R"({"notify": {"quietHours": {"from": null}}})",
       "`notify.quietHours.from`: expected a text, found null"},
      {R"({"notify": {"quietHours": []}})",
       "`notify.quietHours`: expected an object, found a list"},
      {R"({"channel": null})", "`channel`: expected a text, found null"},
      {R"({"refresh": null})", "`refresh`: expected an object, found null"},
      {R"({"channel": "dev", "channel": "beta"})", "duplicate member `channel`"},
      {R"({"cache": {"keepDays": 7, "keepDays": 7}})", "duplicate member `cache.keepDays`"},
      {R"([0, false, 4])", "expected an object, found a list"},
      {"5", "expected an object, found 5"},
  };
  for (const auto& c : cases) EXPECT_EQ(read_failure(read_settings, c.text), c.failure) << c.text;
}

TEST(Settings, HhMmTimes) {
  // Valid is exactly two digits, a colon and two digits, from 00:00 to 23:59. "+8:00" has the
  // right length and its colon in the right place, so it shows that each digit is checked: a
  // number parser would accept the sign. "08:00 " fails for the one character too many.
  const struct {
    const char* text;
    bool valid;
  } cases[] = {
      {"00:00", true}, {"23:59", true},  {"08:05", true},   {"24:00", false}, {"23:60", false},
      {"8:00", false}, {"+8:00", false}, {"08:00 ", false}, {"0800", false},  {"08-00", false},
      {"", false},     {"ab:cd", false}, {"08:0x", false},  {"99:99", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_hh_mm(c.text), c.valid) << c.text;
}

}  // namespace
}  // namespace fq::state
