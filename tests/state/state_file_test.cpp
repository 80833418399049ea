#include <gtest/gtest.h>

#include "state/save_state.hpp"
#include "state/state_json.hpp"
#include "state/state_reading.hpp"
#include "support/fixtures.hpp"
#include "support/temp_dir.hpp"
#include "util/json_document.hpp"

namespace fq::state {
namespace {

namespace fs = std::filesystem;
using fq::testing::read_file;
using fq::testing::read_fixture;
using fq::testing::TempDir;

TEST(StateFile, DefaultRecordGolden) {
  EXPECT_EQ(state_file_text(saved_state_default()), read_fixture("state/default.json"));
}

// Every escape, non-ASCII text, "/" and DEL unescaped, negative and extreme pin positions, an
// account with and one without a developer id, null optional texts, non-default settings.
TEST(StateFile, RoundTripIsByteExact) {
  const std::string golden = read_fixture("state/full.json");
  const auto reading = read_state_text(golden);
  ASSERT_TRUE(reading);
  EXPECT_TRUE(reading->warnings.empty());
  const SavedState& state = reading->state;
  ASSERT_EQ(state.projects.size(), 2u);
  EXPECT_EQ(state.projects[0].name, std::string("Say \"hi\" \\ tab\there, ñ 日本 / \b\f\n\r ") +
                                        std::string("\0", 1) + "\x01\x1f\x7f done");
  EXPECT_EQ(state.accounts[0].developer_id, "1234567890");
  EXPECT_EQ(state.accounts[1].developer_id, std::nullopt);
  EXPECT_EQ(state.accounts[1].kind, AccountKind::apple);
  EXPECT_EQ(state.menu_pins[0], (PinRecord{{"apps", "p-plain"}, -1920, -8}));
  EXPECT_EQ(state.menu_pins[1].y, -2147483648);
  EXPECT_EQ(state_file_text(state), golden);
}

TEST(StateFile, PinsAppearOnlyWhenThereAreAny) {
  SavedState state;
  state.menu_pins.push_back({{"a"}, -5, 7});
  const std::string pinned = state_file_text(state);
  EXPECT_NE(pinned.find("  },\n  \"menuPins\": [\n    {\n      \"path\": [\n        \"a\"\n"),
            std::string::npos);
  EXPECT_TRUE(pinned.ends_with("      \"x\": -5,\n      \"y\": 7\n    }\n  ]\n}\n"));
  state.menu_pins.clear();
  EXPECT_EQ(state_file_text(state).find("menuPins"), std::string::npos);
}

TEST(StateFile, VersionIsTwoUnlessTheFileWasNewer) {
  for (const std::uint32_t held : {0u, 1u, 2u}) {
    SavedState state;
    state.version = held;
    EXPECT_TRUE(state_file_text(state).starts_with("{\n  \"version\": 2,\n")) << held;
  }
  SavedState newer;
  newer.version = 5;
  EXPECT_TRUE(state_file_text(newer).starts_with("{\n  \"version\": 5,\n"));
}

TEST(StateFile, CompactAnswerForms) {
  const Project project{"p1", "/a/b", "B", std::nullopt, "fedcba9876543210", "t"};
  EXPECT_EQ(util::compact_text(record_json(project)),
            R"({"id":"p1","path":"/a/b","name":"B","playAccount":null,)"
            R"("appleAccount":"fedcba9876543210","added":"t"})");
  Account account{"0123456789abcdef", "L", AccountKind::play, "c", "s1", std::nullopt, {}};
  EXPECT_EQ(util::compact_text(record_json(account)),
            R"({"id":"0123456789abcdef","label":"L","kind":"play","created":"c","studio":"s1",)"
            R"("profile":null})");
  account.developer_id = "42";
  EXPECT_TRUE(
      util::compact_text(record_json(account)).ends_with(R"("profile":null,"developerId":"42"})"));
  const Studio studio{"s1", "N", "teal", std::nullopt, "c"};
  EXPECT_EQ(util::compact_text(record_json(studio)),
            R"({"id":"s1","name":"N","color":"teal","logo":null,"created":"c"})");
}

TEST(SaveState, WritesTheFileAndCreatesTheFolder) {
  const TempDir temp;
  const fs::path data = temp / "gone" / "data";
  SavedState state;
  state.studios.push_back({"s1", "N", "teal", std::nullopt, "c"});
  ASSERT_EQ(save_state(data, state), std::nullopt);
  EXPECT_EQ(read_file(data / "state.json"), state_file_text(state));
  EXPECT_FALSE(fs::exists(data / "state.json.tmp"));

  // A folder deleted while the program runs comes back with the next save.
  fs::remove_all(temp / "gone");
  ASSERT_EQ(save_state(data, saved_state_default()), std::nullopt);
  EXPECT_EQ(read_file(data / "state.json"), read_fixture("state/default.json"));
}

TEST(SaveState, FailedRenameKeepsTheLastCompleteSave) {
  const TempDir temp;
  const fs::path data = temp.path();
  // A folder in the way of the rename, standing for a file another program holds.
  fs::create_directories(data / "state.json" / "held");
  SavedState state;
  state.version = 7;
  EXPECT_EQ(save_state(data, state), "Is a directory (os error 21)");
  EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 1)
      << "the temporary file is gone";

  fs::remove_all(data / "state.json");
  ASSERT_EQ(save_state(data, saved_state_default()), std::nullopt);
  EXPECT_EQ(read_file(data / "state.json"), read_fixture("state/default.json"));
  EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 1);
}

TEST(SaveState, FailuresAreBareSystemTexts) {
  const TempDir temp;
  fq::testing::write_file(temp / "file", "x");
  EXPECT_EQ(save_state(temp / "file" / "data", saved_state_default()),
            "Not a directory (os error 20)");

  // Something in the way at the temporary name earlier versions used no longer stops a save.
  fs::create_directories(temp / "data" / "state.json.tmp");
  EXPECT_EQ(save_state(temp / "data", saved_state_default()), std::nullopt);
  EXPECT_EQ(fs::status(temp / "data" / "state.json").permissions() & fs::perms::mask,
            fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace fq::state
