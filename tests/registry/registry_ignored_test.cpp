/*
 * Checks how saved hide marks are carried into the "ignored" lists of the registry's JSON file.
 * The first test hands single JSON values to set_registry_ignored; the others share a fixture that
 * writes a registry into a temporary folder, set marks in the saved state and call
 * apply_ignored_to_registry. The call returns std::nullopt both after a write and when there was
 * nothing it could do, so the proof lies in the file read back afterwards.
 */
#include "registry/registry_ignored.hpp"

#include <gtest/gtest.h>

#include "support/fixtures.hpp"
#include "support/settled_files.hpp"
#include "support/state_records.hpp"

namespace fq::registry {
namespace {

namespace fs = std::filesystem;
using fq::testing::read_file;
using fq::testing::read_fixture;
using fq::testing::write_file;
using nlohmann::json;
using state::Account;
using state::AccountKind;

// "apple" and "play" are compared as a set, so order and foreign members make no difference:
// ["play", "apple"] stays in that order for the marks apple, play. Once the sets differ the whole
// list is replaced, and with no marks wanted it is removed, which takes "note" with it. A plain
// string counts as no marks: it stays when none are wanted and gives way to a list otherwise.
TEST(SetRegistryIgnored, CountsOnlyTheTwoStoreWords) {
  const struct {
    json object;
    std::vector<std::string> marks;
    json after;
  } cases[] = {
      {json::object(), {}, json::object()},
      {json::object(), {"apple"}, {{"ignored", {"apple"}}}},
      {{{"ignored", {"apple", "note"}}}, {"apple"}, {{"ignored", {"apple", "note"}}}},
      {{{"ignored", {"apple", "note"}}}, {}, json::object()},
      {{{"ignored", {"play", "apple"}}}, {"apple", "play"}, {{"ignored", {"play", "apple"}}}},
      {{{"ignored", {"play", "apple"}}}, {"play"}, {{"ignored", {"play"}}}},
      {{{"ignored", {1, "play"}}}, {"play"}, {{"ignored", {1, "play"}}}},
      {{{"ignored", "apple"}}, {}, {{"ignored", "apple"}}},
      {{{"ignored", "apple"}, {"name", "x"}}, {"apple"}, {{"ignored", {"apple"}}, {"name", "x"}}},
      {json(5), {"apple"}, json(5)},
  };
  for (const auto& c : cases) {
    json object = c.object;
    // The return value has to tell whether the object changed, so it is derived from the two
    // columns; c.object stays untouched because the call works on a copy.
    EXPECT_EQ(set_registry_ignored(object, c.marks), c.object != c.after) << c.object;
    EXPECT_EQ(object, c.after) << c.object;
  }
}

using fq::testing::account;

// GoogleTest builds a new object of this class for each test, so changes to the state or the file
// do not reach the next one.
class ApplyIgnored : public ::testing::Test {
 protected:
  void SetUp() override {
    state_.projects = {{"0123456789abcdef", "/srv/apps/space", "Space", {}, {}, ""},
                       {"cccccccccccccccc", "/srv/apps/reused", "Reused", {}, {}, ""}};
    // One account per store, so that an entry without an account can still be matched through its
    // store.
    state_.accounts = {account("aaaaaaaaaaaaaaaa", AccountKind::apple, "studio-main"),
                       account("bbbbbbbbbbbbbbbb", AccountKind::play, "play-one")};
    write_file(registry(), read_fixture("registry/tool.json"));
  }
  fs::path registry() const { return dir_ / "projects.json"; }
  json document() const { return json::parse(read_file(registry())); }

  fq::testing::TempDir dir_;
  state::SavedState state_;
};

TEST_F(ApplyIgnored, MarksFoldersByPathAndStoreAppsByAccountKeepingEverythingElse) {
  state_.overrides.ignored = {"project:0123456789abcdef:ios", "app:ios:aaaaaaaaaaaaaaaa:1234567890",
                              // Another account id: the tool's entry names a profile instead.
                              "app:android:ffffffffffffffff:com.example.space"};
  json expected = json::parse(read_fixture("registry/tool.json"));
  expected["projects"][3]["ignored"] = {"apple"};  // the second object with the same path
  expected["projects"][6].erase("ignored");        // "/srv/apps/reused": nothing hidden
  expected["storeApps"][0]["ignored"] = {"apple"};
  expected["storeApps"][1]["ignored"] = {"play"};

  // A write gives two-space JSON with a closing newline, so comparing the text also proves that no
  // other entry changed.
  ASSERT_EQ(apply_ignored_to_registry(state_, registry()), std::nullopt);
  // The first folder already held "apple" (beside "note") and is left as it was.
  EXPECT_EQ(read_file(registry()), expected.dump(2) + "\n");

  // Nothing to change: the file is not written again, not even to reformat it.
  write_file(registry(), expected.dump());
  ASSERT_EQ(apply_ignored_to_registry(state_, registry()), std::nullopt);
  EXPECT_EQ(read_file(registry()), expected.dump());

  // Without a platform the mark covers both stores. The first folder held "apple" and "note"; now
  // "play" is missing, so the list is rewritten as apple, play and "note" goes. The app marks are
  // gone from the state, so their lists must leave the file too.
  state_.overrides.ignored = {"project:0123456789abcdef"};
  ASSERT_EQ(apply_ignored_to_registry(state_, registry()), std::nullopt);
  EXPECT_EQ(document()["projects"][0]["ignored"], json({"apple", "play"}));
  EXPECT_FALSE(document()["storeApps"][0].contains("ignored"));
}

TEST_F(ApplyIgnored, LeavesStoreAppsWithoutOneClearAccountAlone) {
  state_.overrides.ignored = {"app:ios:aaaaaaaaaaaaaaaa:1234567890",
                              "app:android:bbbbbbbbbbbbbbbb:com.example.space"};
  // A second Play account: the entry without "account" matches neither.
  state_.accounts.push_back(account("dddddddddddddddd", AccountKind::play, "play-two"));
  // The App Store entry names a profile no saved account has.
  state_.accounts[0].profile = "other";
  // The app ids are the ones marked in the test above, so only the account match can keep the
  // lists out.
  EXPECT_EQ(apply_ignored_to_registry(state_, registry()), std::nullopt);
  EXPECT_FALSE(document()["storeApps"][0].contains("ignored"));
  EXPECT_FALSE(document()["storeApps"][1].contains("ignored"));
}

TEST_F(ApplyIgnored, DoesNothingWithoutAReadableRegistry) {
  state_.overrides.ignored = {"project:0123456789abcdef"};
  // The first text is cut off and does not parse; the other two parse but are not objects. None
  // may be replaced by a fresh registry.
  for (const char* text : {"{\"projects\": [", "[]", "\"text\""}) {
    write_file(registry(), text);
    EXPECT_EQ(apply_ignored_to_registry(state_, registry()), std::nullopt) << text;
    EXPECT_EQ(read_file(registry()), text);
  }
  fs::remove(registry());
  EXPECT_EQ(apply_ignored_to_registry(state_, registry()), std::nullopt);
  EXPECT_FALSE(fs::exists(registry()));
}

TEST_F(ApplyIgnored, KeepsWhatTheToolWroteSinceTheRegistryWasLastRead) {
  const fq::testing::SettledFiles settled;
  // Two calls before the outside write, so that a reading kept from either would now be stale;
  // writing from it would lose com.example.late.
  ASSERT_EQ(apply_ignored_to_registry(state_, registry()), std::nullopt);
  ASSERT_EQ(apply_ignored_to_registry(state_, registry()), std::nullopt);
  json tool = document();
  tool["storeApps"].push_back({{"store", "play"}, {"appId", "com.example.late"}});
  write_file(registry(), tool.dump(2));

  // A new mark forces a write; without one the file would stay as it is and the late entry would
  // prove nothing.
  state_.overrides.ignored = {"project:0123456789abcdef"};
  ASSERT_EQ(apply_ignored_to_registry(state_, registry()), std::nullopt);
  EXPECT_EQ(document()["storeApps"].back()["appId"], "com.example.late");
  EXPECT_EQ(document()["projects"][0]["ignored"], json({"apple", "play"}));
}

}  // namespace
}  // namespace fq::registry
