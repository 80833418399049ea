#include "commands/cache/account_keys_scrub.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fixed_time.hpp"
#include "support/key_pieces.hpp"
#include "support/store_program.hpp"

namespace fq::commands {
namespace {

using nlohmann::json;

using testing::kNowText;

// A cache written by an older version, which missed keys the tool repeated in other wrappings:
// the accounts' store app lists and the last live portfolio read hold them, as they came.
class CacheOfAnOlderVersion : public testing::StoreProgram {
 protected:
  void SetUp() override {
    const std::string p8 = testing::canary_p8(testing::kRandomAppleBody);
    const std::string account = testing::canary_service_account(
        "ferroquill-demo@demo-studio-412019.iam.gserviceaccount.com", testing::kRandomPlayBody);
    apple_ = add_apple(p8);
    play_ = add_play(account);
    const std::string play_key = json::parse(account)["private_key"];
    put("acct:" + play_, "apps.list", json::object(),
        {{"apps", {{{"name", "Star Run"}}}},
         {"echo", {play_key.substr(0, play_key.size() - 1), "    " + play_key}}});
    put("acct:" + apple_, "apps.list", json::object(),
        {{"apps", {{{"name", "Pocket Ledger"}}}}, {"log", "signing in with " + json(p8).dump()}});
    put("*", "portfolio.status", {{"live", true}},
        {{"apps", json::array()}, {"warning", "bad key " + p8.substr(28, 100)}});
  }

  void put(const std::string& project, const std::string& method, const json& params,
           const json& value) {
    ASSERT_EQ(cache::cache_put_read(state().reads_cache, project, method, params, value, kNowText),
              std::nullopt);
  }

  std::vector<std::string> key_pieces_in(const std::string& text) {
    std::vector<std::string> found;
    for (const std::string& body : {testing::kRandomAppleBody, testing::kRandomPlayBody}) {
      for (auto& piece : testing::key_pieces_in(text, body)) found.push_back(std::move(piece));
    }
    return found;
  }

  std::string apple_;
  std::string play_;
};

TEST_F(CacheOfAnOlderVersion, TheStartUpAnswerServesTheReadsWithoutTheKeys) {
  ASSERT_FALSE(key_pieces_in(ok_call("page_start", json::object()).dump()).empty());

  scrub_account_keys_from_reads(state());

  const json answer = ok_call("page_start", json::object());
  EXPECT_EQ(key_pieces_in(answer.dump()), std::vector<std::string>{});
  // No old copy stays in the cache's files.
  for (const char* suffix : {"", "-wal"}) {
    const auto file = state().data_dir / (std::string("cache.sqlite") + suffix);
    if (std::filesystem::exists(file)) {
      EXPECT_EQ(key_pieces_in(testing::read_file(file)), std::vector<std::string>{}) << file;
    }
  }
  // The rest of each read stays, with its time.
  for (const auto& element : answer["storeApps"]) {
    EXPECT_EQ(element["entry"]["at"], kNowText) << element;
  }
  EXPECT_EQ(answer["storeApps"][0]["entry"]["value"]["apps"][0]["name"], "Pocket Ledger");
  EXPECT_EQ(answer["storeApps"][1]["entry"]["value"]["apps"][0]["name"], "Star Run");
  EXPECT_EQ(answer["storeApps"][1]["entry"]["value"]["echo"],
            json({"-----BEGIN PRIVATE KEY-----\n[redacted]\n-----END PRIVATE KEY-----",
                  "    [redacted]"}));
  EXPECT_EQ(answer["live"]["value"]["warning"], "bad key [redacted]");
  EXPECT_EQ(answer["live"]["at"], kNowText);
}

TEST_F(CacheOfAnOlderVersion, IsCleanedOnceAndDroppedWhenAKeyCannotBeRead) {
  state().saved_state.lock()->accounts.front().profile.reset();
  scrub_account_keys_from_reads(state());
  EXPECT_FALSE(cached("*", "portfolio.status", {{"live", true}}));
  EXPECT_FALSE(cached("acct:" + play_, "apps.list", json::object()));

  // A cache already cleaned under the rule is not read through again at the next start.
  put("*", "portfolio.status", {{"live", true}},
      {{"warning", testing::canary_p8(testing::kRandomAppleBody)}});
  scrub_account_keys_from_reads(state());
  EXPECT_TRUE(cached("*", "portfolio.status", {{"live", true}}));
}

}  // namespace
}  // namespace fq::commands
