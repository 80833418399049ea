#include "commands/accounts/account_commands.hpp"

#include <gtest/gtest.h>

#include "cache/read_cache.hpp"
#include "commands/accounts/accounts.hpp"
#include "credentials/profile_account_id.hpp"
#include "state/load_state.hpp"
#include "support/accounts_program.hpp"
#include "support/demo_keys.hpp"
#include "support/fixed_time.hpp"
#include "support/log_folder.hpp"
#include "util/time_text.hpp"

namespace fq::commands {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using nlohmann::ordered_json;
using testing::AccountsProgram;

using testing::kDemoEmail;
using testing::kIssuer;
using testing::kNow;

using testing::error_answer;

json apple_args(const std::string& label, const std::string& key_id = "DEMOKEY001") {
  return {{"label", label}, {"keyId", key_id}, {"issuerId", kIssuer}};
}

// A service-account key as Google hands it out: pretty, in its own member order.
std::string downloaded_service_account(const std::string& email) {
  return "{\n  \"type\": \"service_account\",\n  \"private_key\": " +
         json(testing::canary_p8(testing::kPlayCanary)).dump() + ",\n  \"client_email\": \"" +
         email + "\"\n}\n";
}

class AccountCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    util::set_unix_clock([] { return kNow; });
    testing::test_log_folder();
  }
  void TearDown() override { util::set_unix_clock(nullptr); }

  std::string add_apple(const std::string& label, const std::string& key_id = "DEMOKEY001",
                        std::optional<std::string> studio = std::nullopt) {
    json args = apple_args(label, key_id);
    if (studio) args["studio"] = *studio;
    const auto answer =
        p_.call_picking("account_add_apple", args, p_.key_file("AuthKey.p8", testing::canary_p8()));
    EXPECT_TRUE(answer.ok) << answer.value;
    return answer.value.value("id", "");
  }
  std::string add_play(const std::string& label, const std::string& email = kDemoEmail) {
    const auto answer = p_.call_picking("account_add_play", {{"label", label}},
                                        p_.key_file("key.json", downloaded_service_account(email)));
    EXPECT_TRUE(answer.ok) << answer.value;
    return answer.value.value("id", "");
  }
  fs::path state_file() { return p_.program.data_dir() / "state.json"; }

  AccountsProgram p_;
};

TEST_F(AccountCommands, AnAppStoreAccountFromAddingToRemoval) {
  const auto added =
      p_.call_picking("account_add_apple",
                      {{"label", " My Studio "},
                       {"keyId", " DEMOKEY001 "},
                       {"issuerId", " 69A6DE70-8A5E-47E3-E053-5B8C7C11A4D1"}},
                      p_.key_file("AuthKey_DEMOKEY001.p8", "\n" + testing::canary_p8() + "\n\n"));
  ASSERT_TRUE(added.ok) << added.value;
  const std::string id =
      credentials::account_id_for_profile(state::AccountKind::apple, "my-studio");
  EXPECT_EQ(added.value.dump(),
            R"({"id":")" + id +
                R"(","label":"My Studio","kind":"apple","created":)"
                R"("2025-12-13T18:20:00Z","studio":null,"profile":"my-studio"})");
  const auto dialogs = p_.program.app.shell->dialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  const auto& dialog = std::get<platform::FileDialog>(dialogs[0]);
  EXPECT_EQ(dialog.title, "App Store Connect API key (.p8)");
  EXPECT_EQ(dialog.filters, (std::vector<platform::FileFilter>{{"API key", {"p8"}}}));
  EXPECT_EQ(dialog.parent, "main");
  EXPECT_EQ(p_.folder.json("my-studio"), (json{{"ASC_ISSUER_ID", kIssuer},
                                               {"ASC_KEY_ID", "DEMOKEY001"},
                                               {"ASC_P8", "my-studio/app-store-connect.p8"},
                                               {"label", "My Studio"}}));
  EXPECT_EQ(p_.folder.text("my-studio/app-store-connect.p8"), testing::canary_p8());

  const auto checked = p_.call("account_check", {{"id", id}, {"job", "check-1"}});
  ASSERT_TRUE(checked.ok) << checked.value;
  EXPECT_EQ(checked.value, p_.tool_answer);
  ASSERT_EQ(p_.tool_requests.size(), 1u);
  EXPECT_EQ(p_.tool_requests[0].method, "account.check");
  EXPECT_EQ(p_.tool_requests[0].params, (json{{"credentials",
                                               {{"ASC_ISSUER_ID", kIssuer},
                                                {"ASC_KEY_ID", "DEMOKEY001"},
                                                {"ASC_P8", testing::canary_p8()}}}}));
  EXPECT_EQ(p_.tool_requests[0].job, "check-1");

  const auto updated = p_.call("account_update", {{"id", id}, {"label", "Renamed"}});
  ASSERT_TRUE(updated.ok) << updated.value;
  EXPECT_EQ(updated.value["label"], "Renamed");
  const auto listed = p_.call("accounts_list");
  ASSERT_TRUE(listed.ok) << listed.value;
  ASSERT_EQ(listed.value.size(), 1u);
  EXPECT_EQ(listed.value[0], updated.value);
  EXPECT_EQ(state::load_state_file(p_.program.data_dir()).state.accounts, p_.saved().accounts);

  const auto removed = p_.call("account_remove", {{"id", id}});
  ASSERT_TRUE(removed.ok) << removed.value;
  EXPECT_EQ(removed.value, nullptr);
  const fs::path moved = p_.folder.dir() / ".removed" / "my-studio-20251213T182000Z";
  EXPECT_EQ(testing::read_file(moved / "app-store-connect.p8"), testing::canary_p8());
  EXPECT_TRUE(fs::exists(moved / "my-studio.json"));
  EXPECT_FALSE(fs::exists(p_.folder.dir() / "my-studio.json"));
  EXPECT_FALSE(fs::exists(p_.folder.dir() / "my-studio"));
  EXPECT_EQ(p_.call("accounts_list").value, ordered_json::array());

  // Nothing left to bring in: listing again saves nothing.
  fs::remove(state_file());
  EXPECT_EQ(p_.call("accounts_list").value, ordered_json::array());
  EXPECT_FALSE(fs::exists(state_file()));
}

TEST_F(AccountCommands, AKeyAddedAgainUpdatesItsAccount) {
  {
    auto saved = p_.program.app.state.saved_state.lock();
    saved->studios = {{"5555555555555555", "Team", "blue", std::nullopt, "2025-01-01T00:00:00Z"}};
  }
  const std::string id = add_apple("First", "DEMOKEY001", "5555555555555555");
  EXPECT_EQ(add_apple("Second"), id);
  ASSERT_EQ(p_.saved().accounts.size(), 1u);
  EXPECT_EQ(p_.saved().accounts[0].label, "Second");
  EXPECT_EQ(p_.saved().accounts[0].studio, "5555555555555555");
  EXPECT_EQ(p_.folder.json("first")["label"], "First") << "a profile keeps its label";

  // Another key with the same label: a profile and an account of its own.
  const std::string other = add_apple("First", "OTHERKEY01");
  EXPECT_EQ(other, credentials::account_id_for_profile(state::AccountKind::apple, "first-apple"));
  const auto cleared = p_.call("account_update", {{"id", id}, {"label", "Kept"}});
  EXPECT_EQ(cleared.value["studio"], nullptr) << "no studio given clears it";
}

TEST_F(AccountCommands, PlayAccountsAndTheirDeveloperIds) {
  const std::string id = add_play("Demo Play");
  const auto dialog = std::get<platform::FileDialog>(p_.program.app.shell->dialogs().at(0));
  EXPECT_EQ(dialog.title, "Google Play service account key (JSON)");
  EXPECT_EQ(dialog.filters, (std::vector<platform::FileFilter>{{"JSON key", {"json"}}}));
  EXPECT_EQ(p_.folder.text("demo-play/play-service-account.json"),
            testing::canary_service_account(kDemoEmail));

  const auto set =
      p_.call("account_set_play_developer", {{"id", id}, {"developerId", " 5550000000000000001 "}});
  ASSERT_TRUE(set.ok) << set.value;
  EXPECT_EQ(set.value["developerId"], "5550000000000000001");
  EXPECT_EQ(p_.saved().accounts[0].developer_id, std::nullopt) << "the id lives in the profile";
  EXPECT_EQ(p_.call("accounts_list").value[0]["developerId"], "5550000000000000001");

  const std::string id_message =
      "the Play developer id is the digits in play.google.com/console/u/0/developers/<id>";
  EXPECT_EQ(p_.call("account_set_play_developer",
                    {{"id", id}, {"developerId", "12345678901234567890123456"}})
                .value,
            error_answer(id_message));
  const auto removed =
      p_.call("account_set_play_developer", {{"id", id}, {"developerId", nullptr}});
  ASSERT_TRUE(removed.ok);
  EXPECT_FALSE(removed.value.contains("developerId"));
  EXPECT_FALSE(p_.folder.json("demo-play").contains("PLAY_DEVELOPER_ID"));

  const std::string apple = add_apple("Apple");
  {
    auto saved = p_.program.app.state.saved_state.lock();
    saved->accounts.push_back({"1111111111111111", "Old", state::AccountKind::play,
                               "2020-01-01T00:00:00Z", std::nullopt, std::nullopt, std::nullopt});
  }
  const struct {
    const char* id;
    const char* message;
  } refusals[] = {{"0000000000000000", "unknown account"},
                  {apple.c_str(), "a Play account only"},
                  {"1111111111111111", "this account has no credential profile yet"}};
  for (const auto& r : refusals) {
    EXPECT_EQ(p_.call("account_set_play_developer", {{"id", r.id}, {"developerId", "1"}}).value,
              error_answer(r.message))
        << r.id;
  }
}

TEST_F(AccountCommands, BadInputIsRefusedBeforeAnyDialog) {
  const std::string key_message =
      "key id: 10 letters or digits, as shown in App Store Connect > Users and Access > "
      "Integrations";
  const struct {
    const char* command;
    json args;
    const char* message;
  } cases[] = {
      {"account_add_apple", apple_args(std::string(61, 'x')), "name: 1 to 60 characters"},
      {"account_add_apple", apple_args(" "), "name: 1 to 60 characters"},
      {"account_add_apple", apple_args("A", "demokey001"), key_message.c_str()},
      {"account_add_apple",
       {{"label", "A"}, {"keyId", "DEMOKEY001"}, {"issuerId", "x"}},
       "issuer id: the UUID shown above the keys in App Store Connect"},
      {"account_add_apple",
       {{"label", "A"}, {"keyId", "x"}, {"issuerId", kIssuer}, {"studio", "s"}},
       "unknown studio"},
      {"account_add_play", {{"label", "a\nb"}}, "name: 1 to 60 characters"},
      {"account_add_play", {{"label", "A"}, {"studio", "nope"}}, "unknown studio"},
      {"account_update", {{"id", "0000000000000000"}, {"label", "A"}}, "unknown account"},
      {"account_update", {{"id", "0000000000000000"}, {"label", ""}}, "name: 1 to 60 characters"},
      {"account_remove", {{"id", "0000000000000000"}}, "unknown account"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(p_.call(c.command, c.args).value, error_answer(c.message))
        << c.command << " " << c.args;
  }
  EXPECT_TRUE(p_.program.app.shell->dialogs().empty());
  EXPECT_FALSE(fs::exists(state_file()));
}

TEST_F(AccountCommands, KeyFilesThatAreNoKeys) {
  std::string exactly_limit = testing::canary_p8();
  exactly_limit.resize(65536, ' ');
  const struct {
    const char* command;
    std::string file_text;
    const char* message;  // nullptr: accepted
  } cases[] = {
      {"account_add_apple", exactly_limit, nullptr},
      {"account_add_apple", exactly_limit + " ", "file too large for a key"},
      {"account_add_apple", "MIGTAgEAMBMGByqGSM49",
       "not an App Store Connect .p8 key (BEGIN PRIVATE KEY missing)"},
      {"account_add_apple", "\xFF\xFE", "not valid UTF-8"},
      {"account_add_play", "{\"client_email\": ", "not a JSON file"},
      {"account_add_play", R"({"client_email": "a@b", "private_key": "none"})",
       "not a Google service account key (client_email / private_key missing)"},
      {"account_add_play", std::string(65537, ' '), "file too large for a key"},
  };
  for (const auto& c : cases) {
    const json args =
        std::string(c.command) == "account_add_apple" ? apple_args("Key") : json{{"label", "Key"}};
    const auto answer = p_.call_picking(c.command, args, p_.key_file("picked", c.file_text));
    if (c.message) {
      EXPECT_EQ(answer.value, error_answer(c.message)) << c.message;
    } else {
      EXPECT_TRUE(answer.ok) << answer.value;
    }
  }
  EXPECT_EQ(p_.folder.text("key/app-store-connect.p8"), testing::canary_p8());
  EXPECT_EQ(p_.call_picking("account_add_apple", apple_args("Key"), p_.folder.root / "gone").value,
            error_answer("No such file or directory (os error 2)"));
}

TEST_F(AccountCommands, CancellingTheDialogChangesNothing) {
  for (const char* command : {"account_add_apple", "account_add_play"}) {
    const json args =
        std::string(command) == "account_add_apple" ? apple_args("A") : json{{"label", "A"}};
    const auto answer = p_.call_picking(command, args, std::nullopt);
    ASSERT_TRUE(answer.ok) << answer.value;
    EXPECT_EQ(answer.value, nullptr);
  }
  EXPECT_TRUE(fs::is_empty(p_.folder.dir()));
  EXPECT_TRUE(p_.saved().accounts.empty());
  EXPECT_FALSE(fs::exists(state_file()));
}

TEST_F(AccountCommands, AccountChecksThatNeverReachTheTool) {
  {
    auto saved = p_.program.app.state.saved_state.lock();
    saved->accounts.push_back({"1111111111111111", "Old", state::AccountKind::play,
                               "2020-01-01T00:00:00Z", std::nullopt, std::nullopt, std::nullopt});
  }
  const std::string id = add_play("Play");
  EXPECT_EQ(p_.call("account_check", {{"id", "0000000000000000"}}).value,
            error_answer("unknown account"));
  EXPECT_EQ(p_.call("account_check", {{"id", id}, {"job", "bad job"}}).value,
            error_answer("bad job id"));
  EXPECT_EQ(
      p_.call("account_check", {{"id", "1111111111111111"}}).value,
      error_answer("the account's key has not moved from the keychain yet: restart ferroquill, or "
                   "add the key again"));
  fs::remove(p_.folder.dir() / "play/play-service-account.json");
  EXPECT_EQ(p_.call("account_check", {{"id", id}}).value,
            error_answer("key file: No such file or directory (os error 2)"));
  EXPECT_TRUE(p_.tool_requests.empty());
}

TEST_F(AccountCommands, TheToolsErrorsKeepTheirCodeAndData) {
  const std::string id = add_play("Play");
  p_.tool_error = commands::CommandError("the ferroquill sidecar stopped", -32603, {{"x", 1}});
  const auto answer = p_.call("account_check", {{"id", id}});
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.value.dump(),
            R"({"code":-32603,"data":{"x":1},"message":"the ferroquill sidecar stopped"})");
  EXPECT_EQ(p_.tool_requests.at(0).job, std::nullopt);
}

TEST_F(AccountCommands, RemovalTakesEveryTraceOfTheAccount) {
  const std::string play = add_play("Shared");
  const std::string apple = add_apple("Shared");
  auto& state = p_.program.app.state;
  {
    auto saved = state.saved_state.lock();
    saved->overrides.ignored = {"account:" + play, "account:" + apple, "account:" + play};
    saved->projects = {{"aaaaaaaaaaaaaaaa", "/srv/a", "A", play, apple, "2020-01-01T00:00:00Z"}};
    saved->accounts.push_back({"1111111111111111", "Old", state::AccountKind::apple,
                               "2020-01-01T00:00:00Z", std::nullopt, std::nullopt, std::nullopt});
  }
  ASSERT_EQ(cache::cache_put_read(state.reads_cache, "acct:" + play, "apps.list", json::object(), 1,
                                  "2025-12-13T18:00:00Z"),
            std::nullopt);
  p_.keychain->set_text("1111111111111111", "{}");

  ASSERT_TRUE(p_.call("account_remove", {{"id", play}}).ok);
  const state::SavedState saved = p_.saved();
  EXPECT_EQ(saved.overrides.ignored, (std::vector<std::string>{"account:" + apple}));
  EXPECT_EQ(saved.projects[0].play_account, std::nullopt);
  EXPECT_EQ(saved.projects[0].apple_account, apple);
  EXPECT_FALSE(cache::cache_get_read(state.reads_cache, "acct:" + play, "apps.list", json::object())
                   .found.has_value());
  // The App Store key stays in the shared profile.
  EXPECT_EQ(p_.folder.json("shared")["ASC_KEY_ID"], "DEMOKEY001");
  EXPECT_FALSE(p_.folder.json("shared").contains("PLAY_SERVICE_ACCOUNT"));
  EXPECT_EQ(state::load_state_file(p_.program.data_dir()).state, saved);

  // A key that never left the credential store leaves it now.
  ASSERT_TRUE(p_.call("account_remove", {{"id", "1111111111111111"}}).ok);
  EXPECT_EQ(p_.keychain->text("1111111111111111"), std::nullopt);

  // A profile gone from the folder: only the record goes.
  fs::rename(p_.folder.dir() / "shared.json", p_.folder.root / "kept.json");
  ASSERT_TRUE(p_.call("account_remove", {{"id", apple}}).ok);
  EXPECT_TRUE(p_.saved().accounts.empty());
}

// A store whose deletions fail.
class LockedStore : public credentials::MemorySecretStore {
 protected:
  util::ErrorText delete_entry(const std::string&) override { return "the collection is locked"; }
};

TEST_F(AccountCommands, ARemovalThatFailsChangesNoRecord) {
  p_.program.app.state.secret_store = std::make_shared<LockedStore>();
  {
    auto saved = p_.program.app.state.saved_state.lock();
    saved->accounts.push_back({"1111111111111111", "Old", state::AccountKind::apple,
                               "2020-01-01T00:00:00Z", std::nullopt, std::nullopt, std::nullopt});
  }
  EXPECT_EQ(p_.call("account_remove", {{"id", "1111111111111111"}}).value,
            error_answer("keychain: the collection is locked"));
  EXPECT_EQ(p_.saved().accounts.size(), 1u);
}

}  // namespace
}  // namespace fq::commands
