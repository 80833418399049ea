/*
 * Drives settings_set and workspace_get through an app with a data folder of its own and a clock
 * fixed at kNow. A settings record is first read, then checked against the allowed values, then
 * saved; only after that do the settings in memory, the channel_switched flag and the pruning of
 * saved reads follow. The failure tests stop it at each of the first three stages and check that
 * the later effects are absent.
 */
#include "commands/settings/settings_commands.hpp"

#include <gtest/gtest.h>

#include "state/load_state.hpp"
#include "state/state_json.hpp"
#include "support/data_folder_app.hpp"
#include "support/fixed_time.hpp"
#include "util/json_document.hpp"
#include "util/time_text.hpp"

namespace fq::commands {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using testing::kDay;
using testing::kNow;

class SettingsCommands : public ::testing::Test {
 protected:
  // The clock is shared by the whole process, so TearDown has to take this one out again, or later
  // tests would still be living at kNow.
  void SetUp() override {
    util::set_unix_clock([] { return kNow; });
  }
  void TearDown() override { util::set_unix_clock(nullptr); }

  platform::Answer set(json settings) {
    return program_.call("settings_set", {{"settings", settings}});
  }
  state::Settings in_memory() { return program_.app.state.saved_state.lock()->settings; }
  // Stores a read dated `seconds`, which lets a test choose its age against kNow. A failing ASSERT
  // leaves only this helper, not the test that called it.
  void put_read(const std::string& method, std::uint64_t seconds) {
    ASSERT_EQ(cache::cache_put_read(program_.app.state.reads_cache, "p", method, json::object(), 1,
                                    util::utc_text_from_seconds(seconds)),
              std::nullopt);
  }
  // Must look under the same project "p" and empty arguments as put_read, or it would miss reads
  // that are there.
  bool has_read(const std::string& method) {
    return cache::cache_get_read(program_.app.state.reads_cache, "p", method, json::object())
        .found.has_value();
  }

  fq::testing::DataFolderApp program_;
};

// Starting from "dev" proves that a missing member falls back to its default and is not merged
// with the value in effect: after an empty record the channel is no longer "dev".
TEST_F(SettingsCommands, AnEmptyRecordStoresAndAnswersTheDefaults) {
  state::Settings changed;
  changed.channel = "dev";
  program_.app.state.saved_state.lock()->settings = changed;

  const auto answer = set(json::object());
  ASSERT_TRUE(answer.ok) << answer.value;
  EXPECT_EQ(answer.value.dump(), util::compact_text(state::record_json(state::settings_default())));
  EXPECT_EQ(in_memory(), state::settings_default());
  EXPECT_EQ(state::load_state_file(program_.data_dir()).state.settings, state::settings_default());
}

// Most rows break one rule. The last two break several and fix which is reported: refresh comes
// before the cache, and the cache before the channel, so a bad autoMinutes hides both parallel 0
// and "nightly". Times need two digits for the hour, which is why "8:00" fails while "08:60" fails
// on its minutes.
TEST_F(SettingsCommands, RefusesValuesOutsideTheirSetsInTheirOrder) {
  const struct {
    const char* settings;
    const char* problem;
  } cases[] = {
      {R"({"refresh": {"autoMinutes": 10}})", "refresh: 0 (off), 15, 30, 60, 180 or 720 minutes"},
      {R"({"refresh": {"everyMinutes": 10}})",
       "background reading: 0 (only on start), 5, 15, 30 or 60 minutes"},
      {R"({"refresh": {"parallel": 0}})", "parallel reads: 1 to 8"},
      {R"({"refresh": {"parallel": 9}})", "parallel reads: 1 to 8"},
      {R"({"cache": {"keepDays": 14}})", "keep saved reads: 0 (always), 7, 30, 90 or 365 days"},
      // Checked whether quiet hours are on or not.
      {R"({"notify": {"quietHours": {"enabled": false, "from": "25:00"}}})",
       "quiet hours: times as HH:MM (00:00 to 23:59)"},
      {R"({"notify": {"quietHours": {"to": "8:00"}}})",
       "quiet hours: times as HH:MM (00:00 to 23:59)"},
      {R"({"notify": {"quietHours": {"to": "08:60"}}})",
       "quiet hours: times as HH:MM (00:00 to 23:59)"},
      {R"({"channel": "Stable"})", "channel: stable or dev"},
      {R"({"channel": "nightly"})", "channel: stable or dev"},
      {R"({"channel": ""})", "channel: stable or dev"},
      {R"({"channel": "nightly", "refresh": {"autoMinutes": 1, "parallel": 0}})",
       "refresh: 0 (off), 15, 30, 60, 180 or 720 minutes"},
      {R"({"channel": "nightly", "cache": {"keepDays": 1}})",
       "keep saved reads: 0 (always), 7, 30, 90 or 365 days"},
  };
  for (const auto& c : cases) {
    const auto answer = set(json::parse(c.settings));
    EXPECT_FALSE(answer.ok) << c.settings;
    EXPECT_EQ(answer.value, fq::testing::DataFolderApp::error(c.problem)) << c.settings;
  }
  // Checked once after all rows: a single record let through would have left a file or changed the
  // settings in memory.
  EXPECT_FALSE(fs::exists(program_.data_dir() / "state.json"));
  EXPECT_EQ(in_memory(), state::settings_default());
  EXPECT_FALSE(program_.app.state.channel_switched.load());
}

// Takes values from the ends of the ranges, such as 8 parallel reads, 720 minutes and a quiet time
// from 00:00 to 23:59. The other end of the parallel range, 1, needs a second call.
TEST_F(SettingsCommands, TakesTheEdgesOfEverySet) {
  const json settings = json::parse(R"({"refresh": {"autoMinutes": 720, "everyMinutes": 0,
      "parallel": 8, "onLaunch": true}, "cache": {"keepDays": 365}, "channel": "beta",
      "notify": {"quietHours": {"enabled": true, "from": "00:00", "to": "23:59"}}})");
  const auto answer = set(settings);
  ASSERT_TRUE(answer.ok) << answer.value;
  const state::Settings stored = in_memory();
  EXPECT_EQ(answer.value.dump(), util::compact_text(state::record_json(stored)));
  EXPECT_EQ(stored.channel, "beta");
  EXPECT_EQ(stored.refresh.parallel, 8);
  EXPECT_EQ(stored.notify.quiet_hours.to, "23:59");
  EXPECT_TRUE(set(json{{"refresh", {{"parallel", 1}}}}).ok);
}

// The default channel is "stable", so sending it first is no change. Only the step from "stable"
// to "dev" raises the flag.
TEST_F(SettingsCommands, RaisesChannelSwitchedOnlyForAnotherChannel) {
  ASSERT_TRUE(set(json{{"channel", "stable"}}).ok);
  EXPECT_FALSE(program_.app.state.channel_switched.load()) << "the saved channel again";
  ASSERT_TRUE(set(json{{"channel", "dev"}}).ok);
  // The exchange reads the flag and lowers it in one step, so the check after the next save can
  // only see what that save did: it changes keepDays but sends "dev" again.
  EXPECT_TRUE(program_.app.state.channel_switched.exchange(false))
      << "taken once by the update task";
  ASSERT_TRUE(set(json{{"channel", "dev"}, {"cache", {{"keepDays", 7}}}}).ok);
  EXPECT_FALSE(program_.app.state.channel_switched.load());
}

// The limit is exact to the second: with 7 days to keep, a read aged exactly 7 days stays and one
// a second older goes.
TEST_F(SettingsCommands, PrunesTheReadCacheAfterTheSaveByTheNewKeepDays) {
  put_read("week-and-a-second", kNow - 7 * kDay - 1);
  put_read("week", kNow - 7 * kDay);
  ASSERT_TRUE(set(json{{"cache", {{"keepDays", 0}}}}).ok);
  EXPECT_TRUE(has_read("week-and-a-second")) << "0 keeps every read";

  // The value in effect before this call is 0, which keeps everything, so the older read can only
  // go if pruning uses the number just saved.
  ASSERT_TRUE(set(json{{"cache", {{"keepDays", 7}}}}).ok);
  EXPECT_FALSE(has_read("week-and-a-second"));
  EXPECT_TRUE(has_read("week"));
}

TEST_F(SettingsCommands, AFailedSaveChangesNothingAndDoesNotPrune) {
  // At 30 days this read is well past the 7 days sent below, so it would be gone if pruning ran
  // despite the failed save.
  put_read("old", kNow - 30 * kDay);
  // A folder in the way of "state.json".
  fs::create_directories(program_.data_dir() / "state.json" / "held");

  // Sends a new channel and a new keepDays together, so that one failed save shows both effects
  // staying away.
  const auto answer = set(json{{"channel", "dev"}, {"cache", {{"keepDays", 7}}}});
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.value, fq::testing::DataFolderApp::error("Is a directory (os error 21)"));
  EXPECT_EQ(in_memory(), state::settings_default());
  EXPECT_FALSE(program_.app.state.channel_switched.load()) << "the channel in effect is unchanged";
  EXPECT_TRUE(has_read("old"));
}

// These records fail while being read, before any range is checked, and the answer is a plain text
// naming the argument, the command and mostly the member's path. The value 4.0 is refused for how
// it is written, although 4 would be in range.
TEST_F(SettingsCommands, RefusesAnUnreadableRecordBeforeAnything) {
  const struct {
    const char* args;
    const char* answer;
  } cases[] = {
      {R"({"settings": {"channel": "dev", "channel": "beta"}})",
       "invalid args `settings` for command `settings_set`: duplicate member `channel`"},
      {R"({"settings": {"notify": {"quietHours": {"from": "01:00", "from": "02:00"}}}})",
       "invalid args `settings` for command `settings_set`: duplicate member "
       "`notify.quietHours.from`"},
      {R"({"settings": null})",
       "invalid args `settings` for command `settings_set`: expected an object, found null"},
      {R"({"settings": {"refresh": {"parallel": 4.0}}})",
       "invalid args `settings` for command `settings_set`: `refresh.parallel`: expected an "
       "unsigned 8-bit integer, found a number with a fraction or an exponent"},
      {R"({"settings": {"channel": null}})",
       "invalid args `settings` for command `settings_set`: `channel`: expected a text, found "
       "null"},
  };
  for (const auto& c : cases) {
    // Parsed as the shell parses a page's arguments.
    const auto answer = program_.call("settings_set", util::parse_json_document(c.args)->value);
    EXPECT_FALSE(answer.ok) << c.args;
    EXPECT_EQ(answer.value, c.answer) << c.args;
  }
  EXPECT_FALSE(fs::exists(program_.data_dir() / "state.json"));
}

// The first call pins the complete text for an untouched state, member order included; the second
// looks only at the parts changed in between.
TEST_F(SettingsCommands, WorkspaceGetAnswersStudiosOverridesAndSettings) {
  EXPECT_EQ(program_.call("workspace_get").value.dump(),
            R"({"studios":[],"overrides":{"pairs":[],"unpairs":[],"links":[],"appStudio":[],)"
            R"("ignored":[]},"settings":)" +
                util::compact_text(state::record_json(state::settings_default())) + "}");

  state::Studio studio{"5555555555555555", "Blue", "blue", std::nullopt, "2025-12-13T18:20:00Z"};
  {
    // The block gives the lock back before workspace_get is called, as the command has to read the
    // same saved state.
    auto saved = program_.app.state.saved_state.lock();
    saved->studios = {studio};
    saved->overrides.ignored = {"project:p1"};
    saved->settings.channel = "dev";
  }
  const auto answer = program_.call("workspace_get").value;
  EXPECT_EQ(answer["studios"].dump(), "[" + util::compact_text(state::record_json(studio)) + "]");
  EXPECT_EQ(answer["overrides"]["ignored"], nlohmann::ordered_json::array({"project:p1"}));
  EXPECT_EQ(answer["settings"]["channel"], "dev");
}

}  // namespace
}  // namespace fq::commands
