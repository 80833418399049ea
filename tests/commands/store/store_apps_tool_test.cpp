/*
 * Reads a Play account's app list through a running tool process and checks how it is combined
 * with the apps in the registry. SetUp points the launch settings at the tool, writes the registry
 * and adds the account. The first test then compares the list before a refresh, after it and with
 * the tool gone, and the second sends arguments that must be refused. A test may leave the process
 * running, so TearDown ends it.
 */
#include <gtest/gtest.h>

#include "support/accounts_program.hpp"
#include "support/log_folder.hpp"
#include "tool/sidecar.hpp"

namespace fq::commands {
namespace {

using nlohmann::json;
using testing::AccountsProgram;
using testing::DataFolderApp;

// The store apps of a Play account read through the real stand-in tool, with the registry
// listing one app the store returns and one it does not.
class StoreAppsWithTool : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::test_log_folder();
    auto& state = p_.program.app.state;
    state.sidecar_slot.launch.tool = FQ_TOOL_PATH;
    // Routes the commands' tool calls through the process started from the launch path set above.
    state.tool_call = commands::sidecar_tool_call(state);
    testing::write_file(p_.program.registry(),
                        json{{"projects", json::array()},
                             {"storeApps",
                              {{{"store", "play"}, {"appId", "com.demostudio.starrun"}},
                               {{"store", "play"}, {"appId", "com.example.registered"}}}},
                             {"version", 1}}
                            .dump(2));
    // Adding a Play account asks for its key file, so the answer has to be set before the call.
    p_.program.app.shell->answer_file_dialog(
        p_.key_file("play.json", testing::canary_service_account()));
    const auto added = p_.call("account_add_play", {{"label", "Demo Play"}});
    ASSERT_TRUE(added.ok) << added.value;
    id_ = added.value["id"];
  }
  void TearDown() override {
    // The slot is empty if the test started no tool. The handle is copied out of it, so the lock
    // is not held during the wait of up to three seconds.
    if (auto sidecar = *p_.program.app.state.sidecar_slot.lock()) {
      tool::sidecar_stop(*sidecar);
      sidecar->wait_ended(std::chrono::seconds(3));
    }
  }

  static std::vector<std::string> ids(const json& value) {
    std::vector<std::string> found;
    for (const json& app : value["apps"]) found.push_back(app["id"]);
    return found;
  }
  json cached() {
    const auto answer = p_.call("store_apps_cached");
    // These checks are EXPECT and not ASSERT because the latter returns without a value, which
    // does not compile in a method that returns one.
    EXPECT_TRUE(answer.ok) << answer.value;
    EXPECT_EQ(answer.value.size(), 1u);
    EXPECT_EQ(answer.value[0]["account"], id_);
    return answer.value[0]["entry"];
  }

  AccountsProgram p_;
  std::string id_;
};

TEST_F(StoreAppsWithTool, RefreshedThenCachedAndStillCachedWithTheToolDown) {
  // No refresh has been asked for yet, so the list consists of the two registry apps alone.
  const json before = cached();
  EXPECT_EQ(ids(before["value"]),
            (std::vector<std::string>{"com.demostudio.starrun", "com.example.registered"}));
  EXPECT_EQ(before["value"]["store"], "android");
  EXPECT_EQ(before["value"]["at"], before["at"]);

  const auto refreshed = p_.call("store_apps_refresh", {{"id", id_}, {"job", "apps:1"}});
  ASSERT_TRUE(refreshed.ok) << refreshed.value;
  // Sorted keys would put "at" first, so this looks at the text itself to see that the order of
  // the members is kept.
  EXPECT_EQ(refreshed.value.dump().find(R"({"value":)"), 0u) << "value first, then at";
  const json value = refreshed.value["value"];
  // Three apps come from the tool and one from the registry. "com.demostudio.starrun" is in both
  // and is listed once.
  EXPECT_EQ(ids(value),
            (std::vector<std::string>{"com.demostudio.starrun", "com.demostudio.tidenotes",
                                      "com.demostudio.wordgarden", "com.example.registered"}));
  // An app known from the registry alone is filled in from its id: the id doubles as name and
  // bundle id, what the store would tell is null, and "registered" marks it.
  EXPECT_EQ(value["apps"][3], json({{"bundleId", "com.example.registered"},
                                    {"icon", nullptr},
                                    {"id", "com.example.registered"},
                                    {"latest", nullptr},
                                    {"name", "com.example.registered"},
                                    {"platform", {"ANDROID"}},
                                    {"primaryLocale", nullptr},
                                    {"registered", true},
                                    {"sku", nullptr},
                                    {"store", "android"}}));
  EXPECT_TRUE(value["apps"][0]["icon"].is_string()) << "icons are on by default";
  // The mark is left out for an app the store returned, even though the registry lists that one
  // too.
  EXPECT_EQ(value["apps"][0].count("registered"), 0u);

  // The cache keeps the tool's answer as it came; the completion is made on every answer.
  const auto row =
      p_.call("cache_get",
              {{"method", "apps.list"}, {"projectId", "acct:" + id_}, {"args", json::object()}});
  ASSERT_TRUE(row.ok) << row.value;
  // The stored row has the tool's three apps without the registry's extra one, so a later registry
  // change can show without a new refresh.
  EXPECT_EQ(ids(row.value["value"]).size(), 3u);
  EXPECT_EQ(row.value["at"], refreshed.value["at"]);
  // Converted to plain json, so the two are compared by content and not by the order of their
  // members.
  EXPECT_EQ(cached(), json(refreshed.value));

  // The tool gone: the refresh fails, the kept list still answers.
  if (auto sidecar = *p_.program.app.state.sidecar_slot.lock()) {
    tool::sidecar_stop(*sidecar);
    sidecar->wait_ended(std::chrono::seconds(3));
  }
  // With the old process ended and this path leading nowhere, the refresh must start a new tool
  // and cannot.
  p_.program.app.state.sidecar_slot.launch.tool = p_.folder.root / "no-such-tool";
  const auto down = p_.call("store_apps_refresh", {{"id", id_}});
  EXPECT_FALSE(down.ok);
  // Only the start is compared, as the reason after it depends on the system.
  EXPECT_TRUE(down.value["message"].get<std::string>().starts_with("sidecar did not start: "))
      << down.value;
  EXPECT_EQ(cached(), json(refreshed.value));
}

TEST_F(StoreAppsWithTool, RefusesUnknownAccountsAndBadJobs) {
  EXPECT_EQ(p_.call("store_apps_refresh", {{"id", "0000000000000000"}}).value,
            DataFolderApp::error("unknown account"));
  // A job id with a space and one of 65 characters are turned down for a known account, while the
  // test above passes "apps:1" and is accepted.
  EXPECT_EQ(p_.call("store_apps_refresh", {{"id", id_}, {"job", "bad job"}}).value,
            DataFolderApp::error("bad job id"));
  EXPECT_EQ(p_.call("store_apps_refresh", {{"id", id_}, {"job", std::string(65, 'j')}}).value,
            DataFolderApp::error("bad job id"));
}

}  // namespace
}  // namespace fq::commands
