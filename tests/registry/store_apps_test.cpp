/*
 * Checks the two steps that bring store apps named in the registry into an account's app list.
 * read_registered_store_apps turns the file's "storeApps" into cleaned records, and
 * merge_registered_store_apps adds those belonging to one account to what its store returned. The
 * merge tests build their records by hand, so a fault in reading does not show up there.
 */
#include "registry/store_apps.hpp"

#include <gtest/gtest.h>

#include "registry/registered_store_apps.hpp"
#include "support/state_records.hpp"
#include "support/temp_dir.hpp"

namespace fq::registry {
namespace {

using nlohmann::json;
using registry::read_registered_store_apps;
using registry::RegisteredStoreApp;

// The time handed to the merge; it shows up in the result only when no earlier list was given.
constexpr const char* kAt = "2026-12-13T10:00:00Z";

using fq::testing::account;

// Builds the app entry the merge is expected to add. It says "ios" or "android" where the registry
// says "apple" or "play", and what a registry record does not hold is null.
json added(const std::string& store, const std::string& id, const std::string& bundle_id,
           const std::string& name) {
  return {{"bundleId", bundle_id},
          {"icon", nullptr},
          {"id", id},
          {"latest", nullptr},
          {"name", name},
          {"platform", {store == "ios" ? "IOS" : "ANDROID"}},
          {"primaryLocale", nullptr},
          {"registered", true},
          {"sku", nullptr},
          {"store", store}};
}

// Spaces around values are trimmed, but store words are case-sensitive: " play" counts and "Play"
// does not. Apple ids of 5 or 13 digits, with a letter, or given as a number are dropped. Of two
// entries with the same id the first wins, so "Dup" never appears.
TEST(RegisteredStoreApps, TakesOnlyUsableEntriesOnce) {
  testing::TempDir dir;
  const auto path = dir / "projects.json";
  testing::write_file(path, json{{"storeApps",
                                  {
                                      {{"store", "apple"}, {"appId", "12345"}},
                                      {{"store", "apple"}, {"appId", "1234567890123"}},
                                      {{"store", "apple"}, {"appId", "12345678a"}},
                                      {{"store", "apple"},
                                       {"appId", " 123456789 "},
                                       {"name", " Space "},
                                       {"account", " main "}},
                                      {{"store", "apple"}, {"appId", "123456789"}, {"name", "Dup"}},
                                      {{"store", "play"}, {"appId", "nodots"}},
                                      {{"store", "play"}, {"appId", "com.ex-ample"}},
                                      {{"store", " play"},
                                       {"appId", "com.example.game"},
                                       {"name", "  "},
                                       {"bundleId", 7},
                                       {"account", ""}},
                                      {{"store", "Play"}, {"appId", "com.example.other"}},
                                      {{"store", "amazon"}, {"appId", "com.example.x"}},
                                      {{"appId", "com.example.y"}},
                                      "not an object",
                                      {{"store", "apple"}, {"appId", 123456789}},
                                  }}}
                                .dump());
  // The game's blank name falls back to its app id, and its bundle id is the package name despite
  // the 7 in the file. The Apple app has no such fallback, so its bundle id stays empty, as does
  // an account given as "".
  EXPECT_EQ(read_registered_store_apps(path),
            (std::vector<RegisteredStoreApp>{
                {"apple", "123456789", "Space", std::nullopt, "main"},
                {"play", "com.example.game", "com.example.game", "com.example.game", std::nullopt},
            }));

  // Empty, cut off, not an object, "storeApps" of the wrong type, and no "storeApps" at all: each
  // gives an empty list, not an error.
  for (const std::string text :
       {"", "{\"storeApps\": [", "[]", "{\"storeApps\": {}}", "{\"projects\": []}"}) {
    testing::write_file(path, text);
    EXPECT_TRUE(read_registered_store_apps(path).empty()) << text;
  }
  EXPECT_TRUE(read_registered_store_apps(dir / "missing.json").empty());
}

TEST(MergeRegisteredStoreApps, AddsTheAccountsAppsTheStoreDidNotReturn) {
  // Both accounts carry the same profile, "studio", so the store has to match as well: the Apple
  // app naming "studio" must not land in the Play list.
  const state::Account play = account("aaaaaaaaaaaaaaaa", state::AccountKind::play, "studio");
  const state::Account apple = account("bbbbbbbbbbbbbbbb", state::AccountKind::apple, "studio");
  const std::vector<RegisteredStoreApp> registered = {
      {"play", "com.example.new", "com.example.new", "com.example.new", std::nullopt},
      {"play", "com.example.live", "Live", "com.example.live", std::nullopt},
      {"apple", "123456789", "Space", "com.example.space", "studio"},
      {"apple", "987654321", "Other team", std::nullopt, "other"},
  };
  // The odd members "odd" and 5 must survive the merge, and "at" keeps its earlier value, since
  // adding registered apps is not a new reading of the store.
  const json returned = {{"apps", {{{"id", "com.example.live"}, {"name", "Live"}}, "odd", 5}},
                         {"at", "earlier"},
                         {"warnings", json::array()}};

  json expected = returned;
  expected["apps"].push_back(
      added("android", "com.example.new", "com.example.new", "com.example.new"));
  // Only com.example.new is added: com.example.live is already in the list, and the other two
  // belong to Apple. It names no profile but is taken because there is just one Play account.
  EXPECT_EQ(merge_registered_store_apps({play, apple}, play, returned, registered, kAt), expected);

  // Nothing read yet: an empty list read now, then the registered apps.
  EXPECT_EQ(merge_registered_store_apps({play, apple}, apple, std::nullopt, registered, kAt),
            json({{"apps", {added("ios", "123456789", "com.example.space", "Space")}},
                  {"at", kAt},
                  {"store", "ios"},
                  {"warnings", json::array()}}));

  // A second Play account: an app that names no profile belongs to neither.
  const state::Account second = account("cccccccccccccccc", state::AccountKind::play, "second");
  // With nothing read and nothing to add the result stays std::nullopt, not an empty list that
  // would look like a finished reading.
  EXPECT_EQ(merge_registered_store_apps({play, second}, play, std::nullopt, registered, kAt),
            std::nullopt);
  EXPECT_EQ(merge_registered_store_apps({play, second}, play, returned, registered, kAt), returned);

  // Values of odd shapes.
  EXPECT_EQ(merge_registered_store_apps({apple}, apple, json(nullptr), registered, kAt),
            json({{"apps", {added("ios", "123456789", "com.example.space", "Space")}}}));
  // An "apps" that is no list is replaced by one, and null above is treated like an empty object.
  // Neither gains "at", "store" or "warnings"; those come only with std::nullopt. A plain text, as
  // below, is handed back unchanged.
  EXPECT_EQ(merge_registered_store_apps({apple}, apple, json{{"apps", "none"}}, registered, kAt),
            json({{"apps", {added("ios", "123456789", "com.example.space", "Space")}}}));
  EXPECT_EQ(merge_registered_store_apps({apple}, apple, json("text"), registered, kAt),
            json("text"));
}

}  // namespace
}  // namespace fq::registry
