#include <gtest/gtest.h>

#include "commands/accounts/accounts.hpp"
#include "credentials/profile_account_id.hpp"
#include "support/accounts_program.hpp"
#include "support/demo_keys.hpp"
#include "support/log_folder.hpp"
#include "tool/sidecar.hpp"

namespace fq::commands {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::AccountsProgram;

using testing::kDemoEmail;
using testing::kIssuer;
constexpr const char* kNewKeyEmail = "new-key@demo-studio-412019.iam.gserviceaccount.com";
constexpr const char* kLegacyCanary = "CANARY-LEGACY-KEY-0b4f17";
constexpr const char* kInlineCanary = "CANARY-INLINE-KEY-e6a520";
constexpr const char* kBrokenCanary = "CANARY-BROKEN-KEY-93d1c8";

// The program with the real stand-in tool behind its sidecar bridge; every request and every
// answer is kept.
class WithStandInTool : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::test_log_folder();
    auto& state = p_.program.app.state;
    state.sidecar_slot.launch.tool = FQ_TOOL_PATH;
    state.tool_call = [this, bridge = commands::sidecar_tool_call(state)](
                          const std::string& method, const json& params,
                          const std::optional<std::string>& job) {
      {
        const std::scoped_lock lock(p_.tool_mutex);
        p_.tool_requests.push_back({method, params, job});
      }
      return bridge(method, params, job);
    };
  }
  void TearDown() override {
    // The child ends with the test, after its reader has logged the end.
    if (auto sidecar = *p_.program.app.state.sidecar_slot.lock()) {
      tool::sidecar_stop(*sidecar);
      sidecar->wait_ended(std::chrono::seconds(3));
    }
  }

  platform::Answer call(const std::string& command, json args = json::object()) {
    auto answer = p_.call(command, std::move(args));
    answers_.push_back(answer.value.dump());
    return answer;
  }
  platform::Answer call_picking(const std::string& command, json args, const std::string& file) {
    auto answer = p_.call_picking(command, std::move(args), p_.key_file("picked", file));
    answers_.push_back(answer.value.dump());
    return answer;
  }
  std::string add_apple(const std::string& label, const std::string& key_id,
                        const std::string& marker = testing::kAppleCanary) {
    const auto answer = call_picking("account_add_apple",
                                     {{"label", label}, {"keyId", key_id}, {"issuerId", kIssuer}},
                                     testing::canary_p8(marker));
    EXPECT_TRUE(answer.ok) << answer.value;
    return answer.value.value("id", "");
  }
  std::string add_play(const std::string& label, const std::string& email) {
    const auto answer = call_picking("account_add_play", {{"label", label}},
                                     testing::canary_service_account(email));
    EXPECT_TRUE(answer.ok) << answer.value;
    return answer.value.value("id", "");
  }
  json check(const std::string& id) {
    const auto answer = call("account_check", {{"id", id}, {"job", "check:" + id}});
    EXPECT_TRUE(answer.ok) << answer.value;
    return answer.value;
  }

  AccountsProgram p_;
  std::vector<std::string> answers_;
};

TEST_F(WithStandInTool, ChecksEachKindOfKey) {
  const json demo = check(add_apple("Demo", "DEMOKEY001"));
  EXPECT_EQ(demo["status"], "ok");
  EXPECT_EQ(demo["principal"], "DEMOKEY001");
  EXPECT_EQ(check(add_apple("Old", "REVOKED001"))["status"], "revoked");
  const json play = check(add_play("Play", kDemoEmail));
  EXPECT_EQ(play["status"], "ok");
  EXPECT_EQ(play["principal"], kDemoEmail);
  EXPECT_EQ(check(add_play("New key", kNewKeyEmail))["status"], "no-apps");
  ASSERT_EQ(p_.tool_requests.size(), 4u);
  EXPECT_EQ(p_.tool_requests[0].job,
            "check:" + credentials::account_id_for_profile(state::AccountKind::apple, "demo"));
}

// Key texts go to the credential files and to the tool's "credentials" parameter, nowhere else:
// not into the host log, not into an event, not into any answer, also when something fails.
TEST_F(WithStandInTool, NoKeyTextLeavesTheCredentialFilesButForTheTool) {
  p_.keychain->set_text("1111111111111111",
                        credentials::secret_json_text(credentials::AppleSecret{
                            "LEGACY0001", kIssuer, testing::canary_p8(kLegacyCanary)}));
  p_.keychain->set_text("2222222222222222",
                        R"({"kind":"apple","p8":")" + std::string(kBrokenCanary) + R"("})");
  {
    auto saved = p_.program.app.state.saved_state.lock();
    for (const char* id : {"1111111111111111", "2222222222222222"}) {
      saved->accounts.push_back({id, "Legacy", state::AccountKind::apple, "2020-01-01T00:00:00Z",
                                 std::nullopt, std::nullopt, std::nullopt});
    }
  }
  json inline_key = {{"ASC_KEY_ID", "DEMOKEY001"},
                     {"ASC_ISSUER_ID", kIssuer},
                     {"ASC_P8", testing::canary_p8(kInlineCanary)}};
  p_.folder.profile("inline", inline_key);
  p_.folder.file("damaged.json", std::string("{\"ASC_P8\": \"") + kBrokenCanary);

  const auto listed = call("accounts_list");
  ASSERT_TRUE(listed.ok) << listed.value;
  std::vector<std::string> ids;
  for (const auto& account : listed.value) ids.push_back(account["id"]);
  ids.push_back(add_apple("Demo", "DEMOKEY002"));
  ids.push_back(add_play("Play", kDemoEmail));
  for (const std::string& id : ids) call("account_check", {{"id", id}});
  call("account_set_play_developer", {{"id", ids.back()}, {"developerId", "5550000000000000001"}});
  call("account_update", {{"id", ids.back()}, {"label", "Renamed"}});
  call("accounts_list");
  // Key files that are no keys, each with key text inside.
  call_picking("account_add_play", {{"label", "Bad"}},
               R"({"private_key": ")" + std::string(testing::kPlayCanary) + R"("})");
  call_picking("account_add_apple",
               {{"label", "Bad"}, {"keyId", "DEMOKEY003"}, {"issuerId", kIssuer}},
               std::string("-----BEGIN PRIVATE KEY-----\n") + testing::kAppleCanary);
  for (const std::string& id : ids) call("account_remove", {{"id", id}});
  EXPECT_TRUE(call("accounts_list").value.empty());

  const std::vector<const char*> markers = {testing::kAppleCanary, testing::kPlayCanary,
                                            kLegacyCanary, kInlineCanary, kBrokenCanary};
  const std::string log = testing::read_file(testing::test_log_folder() / "host.log");
  ASSERT_NE(log.find("account moved from the keychain"), std::string::npos) << log;
  std::string events;
  for (const auto& event : p_.program.app.shell->events()) events += event.payload.dump();
  std::string answers;
  for (const std::string& answer : answers_) answers += answer;
  std::string credentials;
  for (const auto& request : p_.tool_requests) {
    json rest = request.params;
    credentials += rest["credentials"].dump();
    rest.erase("credentials");
    for (const char* marker : markers) EXPECT_EQ(rest.dump().find(marker), std::string::npos);
  }
  for (const char* marker : markers) {
    EXPECT_EQ(log.find(marker), std::string::npos) << marker;
    EXPECT_EQ(events.find(marker), std::string::npos) << marker;
    EXPECT_EQ(answers.find(marker), std::string::npos) << marker;
  }
  // The tool did get the keys it was asked to check.
  for (const char* marker :
       {testing::kAppleCanary, testing::kPlayCanary, kLegacyCanary, kInlineCanary}) {
    EXPECT_NE(credentials.find(marker), std::string::npos) << marker;
  }
}

}  // namespace
}  // namespace fq::commands
