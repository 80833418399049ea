/*
 * Sends override records through the overrides_set command and compares the places they reach: the
 * answer, state.json, the state in memory and the "ignored" marks in the registry file. The order
 * of steps shows in the failures. A refused record touches none of them, a failed save leaves
 * memory and registry as they were, and a registry that cannot be written after a good save costs
 * only a warning in the log.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "commands/settings/settings_commands.hpp"
#include "registry/project_registry.hpp"
#include "state/load_state.hpp"
#include "support/data_folder_app.hpp"
#include "support/fixtures.hpp"
#include "support/log_folder.hpp"
#include "util/json_document.hpp"

namespace fq::registry {
namespace {

namespace fs = std::filesystem;
using fq::testing::DataFolderApp;
using fq::testing::read_file;
using nlohmann::json;

constexpr const char* kSpaceId = "0123456789abcdef";

class OverridesSet : public ::testing::Test {
 protected:
  // Fills only the state in memory, so state.json does not exist until a command saves; the
  // refusal test relies on that. The lock is held to the end of this function and is free again
  // when the test body calls a command.
  void SetUp() override {
    auto saved = program_.app.state.saved_state.lock();
    saved->projects = {{kSpaceId, "/srv/apps/space", "Space", {}, {}, ""}};
    state::Account apple;
    apple.id = "aaaaaaaaaaaaaaaa";
    apple.kind = state::AccountKind::apple;
    apple.profile = "studio-main";
    saved->accounts = {apple};
    fq::testing::write_file(program_.registry(), fq::testing::read_fixture("registry/tool.json"));
  }

  platform::Answer set(json overrides) {
    return program_.call("overrides_set", {{"overrides", std::move(overrides)}});
  }
  // Reads the file anew on each call, so a check sees what the last command left on disk.
  json registry() const { return json::parse(read_file(program_.registry())); }
  state::Overrides in_memory() { return program_.app.state.saved_state.lock()->overrides; }

  DataFolderApp program_;
};

// A mark names the store side: ":android" becomes "play" and ":ios" becomes "apple" on the
// project, while an "app:ios:" entry marks the store app with "apple".
TEST_F(OverridesSet, SavesAndWritesTheHideMarksIntoTheRegistry) {
  const std::string side = std::string("project:") + kSpaceId;
  const auto answer =
      set({{"ignored", {side + ":android", "app:ios:aaaaaaaaaaaaaaaa:1234567890"}},
           {"links", {{{"key", "ios:aaaaaaaaaaaaaaaa:1234567890"}, {"project", kSpaceId}}}}});
  ASSERT_TRUE(answer.ok) << answer.value;
  // Comparing the text also fixes the member order and shows that lists the caller left out come
  // back empty.
  EXPECT_EQ(answer.value.dump(),
            R"({"pairs":[],"unpairs":[],"links":[{"key":"ios:aaaaaaaaaaaaaaaa:1234567890",)"
            R"("project":"0123456789abcdef"}],"appStudio":[],"ignored":["project:)" +
                std::string(kSpaceId) + R"(:android","app:ios:aaaaaaaaaaaaaaaa:1234567890"]})");
  EXPECT_EQ(state::load_state_file(program_.data_dir()).state.overrides, in_memory());
  // "note" is no mark of ours, so it goes with "apple" when the marks change.
  EXPECT_EQ(registry()["projects"][0]["ignored"], json({"play"}));
  EXPECT_EQ(registry()["storeApps"][0]["ignored"], json({"apple"}));

  // Each record replaces the one before it as a whole. This one has no "app:ios:" entry, so the
  // store app loses its "ignored" member altogether instead of keeping an empty list.
  ASSERT_TRUE(set({{"ignored", {side + ":ios", side + ":android"}}}).ok);
  EXPECT_EQ(registry()["projects"][0]["ignored"], json({"apple", "play"}));
  EXPECT_FALSE(registry()["storeApps"][0].contains("ignored"));

  const auto cleared = set(json::object());
  EXPECT_EQ(cleared.value.dump(),
            R"({"pairs":[],"unpairs":[],"links":[],"appStudio":[],"ignored":[]})");
  EXPECT_FALSE(registry()["projects"][0].contains("ignored"));
  // The folders read back as they were: the marks are all that changed.
  EXPECT_EQ(read_project_registry(program_.registry()).entries.size(), 5u);
  // A member the command has no part in must survive each rewrite of the file.
  EXPECT_EQ(registry()["toolSettings"], json({{"telemetry", false}}));
}

TEST_F(OverridesSet, ARefusedRecordChangesNothing) {
  const std::string before = read_file(program_.registry());
  // The ignore entry is valid by itself; only the pair's android key "x" is bad. One bad part must
  // hold back the whole record.
  const auto answer = set({{"ignored", {std::string("project:") + kSpaceId}},
                           {"pairs", {{{"ios", "ios:aaaaaaaaaaaaaaaa:1"}, {"android", "x"}}}}});
  EXPECT_EQ(answer.value, DataFolderApp::error("store app key x: bad account id"));
  EXPECT_EQ(in_memory(), state::Overrides{});
  EXPECT_FALSE(fs::exists(program_.data_dir() / "state.json"));
  EXPECT_EQ(read_file(program_.registry()), before);

  // A brace list or json::parse would keep just one of the two "key" members, so the arguments
  // come from parse_json_document, and the message can give the path of the repeated one.
  const auto duplicate =
      program_.call("overrides_set",
                    util::parse_json_document(
                        R"({"overrides": {"links": [{"key": "a", "key": "b", "project": "p"}]}})")
                        ->value);
  EXPECT_EQ(duplicate.value,
            "invalid args `overrides` for command `overrides_set`: duplicate member "
            "`links[0].key`");
}

TEST_F(OverridesSet, AFailedSaveLeavesTheHideListAndTheRegistryAlone) {
  const std::string before = read_file(program_.registry());
  // A folder that is not empty stands where the file should go, so the save fails with error 21.
  fs::create_directories(program_.data_dir() / "state.json" / "held");
  const auto answer = set({{"ignored", {std::string("project:") + kSpaceId}}});
  EXPECT_EQ(answer.value, DataFolderApp::error("Is a directory (os error 21)"));
  EXPECT_EQ(in_memory(), state::Overrides{});
  EXPECT_EQ(read_file(program_.registry()), before);
}

TEST_F(OverridesSet, AFailedRegistryWriteIsOnlyLogged) {
  const fs::path log = fq::testing::test_log_folder() / "host.log";
  const std::string before = read_file(log);
  // A list whose name leaves no room for the temporary name beside it: it reads, but cannot be
  // replaced.
  const fs::path long_named = program_.dir / std::string(240, 'p');
  // The 240 characters fit the usual Linux limit of 255 bytes for a name, but one more than 15
  // bytes longer does not, hence error 36 below.
  fs::copy_file(program_.registry(), long_named);
  program_.app.state.registry_path = long_named;
  const auto answer = set({{"ignored", {std::string("project:") + kSpaceId}}});
  ASSERT_TRUE(answer.ok) << answer.value;
  EXPECT_EQ(state::load_state_file(program_.data_dir()).state.overrides, in_memory());
  // Other tests may have written to the same log, so only the text added since `before` counts.
  const std::string logged = read_file(log).substr(before.size());
  EXPECT_NE(logged.find(" warn  [host] ignored apps not written to the app list: "),
            std::string::npos)
      << logged;
  EXPECT_TRUE(logged.ends_with(": File name too long (os error 36)\n")) << logged;
}

}  // namespace
}  // namespace fq::registry
