#include "credentials/sync_workspace.hpp"

#include <gtest/gtest.h>

#include "commands/accounts/accounts.hpp"
#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/workspace_sync.hpp"
#include "credentials/profile_account_id.hpp"
#include "registry/project_id.hpp"
#include "registry/project_registry.hpp"
#include "state/load_state.hpp"
#include "support/credentials_folder.hpp"
#include "support/demo_keys.hpp"
#include "support/fixed_time.hpp"
#include "support/log_folder.hpp"
#include "util/time_text.hpp"

namespace fq::credentials {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using testing::kNow;
constexpr const char* kNowText = "2025-12-13T18:20:00Z";
using testing::kIssuer;
constexpr const char* kLegacyId = "1111111111111111";

// A store whose deletions fail, as a locked or unreachable store's may.
class UndeletableStore : public MemorySecretStore {
 protected:
  util::ErrorText delete_entry(const std::string&) override { return "locked collection"; }
};

state::Account account(std::string id, std::string label, state::AccountKind kind,
                       std::optional<std::string> profile) {
  return {std::move(id), std::move(label),   kind,        "2024-01-01T00:00:00Z",
          std::nullopt,  std::move(profile), std::nullopt};
}

state::Project project(std::string id, std::string path, std::string name) {
  return {std::move(id), std::move(path), std::move(name),
          std::nullopt,  std::nullopt,    "2024-01-01T00:00:00Z"};
}

class SyncWorkspace : public ::testing::Test {
 protected:
  void SetUp() override {
    util::set_unix_clock([] { return kNow; });
    testing::test_log_folder();
    fs::create_directories(data_dir());
    state_.data_dir = data_dir();
    state_.credentials_dir = folder_.dir();
    state_.home_dir = folder_.home();
    state_.registry_path = folder_.root / "projects.json";
    state_.secret_store = keychain_;
  }
  void TearDown() override { util::set_unix_clock(nullptr); }

  fs::path data_dir() const { return folder_.root / "data"; }
  fs::path state_file() const { return data_dir() / "state.json"; }
  state::SavedState& saved() { return *state_.saved_state.lock(); }

  // Runs the sync; answers what the host log gained meanwhile.
  std::string sync() {
    const fs::path log = testing::test_log_folder() / "host.log";
    const std::string before = testing::read_file(log);
    commands::sync_workspace(state_);
    return testing::read_file(log).substr(before.size());
  }
  void write_registry(const json& registry) {
    testing::write_file(state_.registry_path, registry.dump(2));
  }
  json registry() const { return json::parse(testing::read_file(state_.registry_path)); }

  testing::CredentialsFolder folder_;
  std::shared_ptr<MemorySecretStore> keychain_ = std::make_shared<MemorySecretStore>();
  commands::AppState state_;
};

TEST_F(SyncWorkspace, MovesAKeyOfAnEarlierVersionIntoAProfile) {
  saved().accounts = {
      account(kLegacyId, "My Studio (iOS)", state::AccountKind::apple, std::nullopt)};
  const Secret secret = AppleSecret{"KEY0000001", kIssuer, testing::canary_p8()};
  ASSERT_EQ(keychain_->put(kLegacyId, secret), std::nullopt);

  const std::string log = sync();
  ASSERT_EQ(saved().accounts.size(), 1u);
  EXPECT_EQ(saved().accounts[0].profile, "my-studio-ios");
  EXPECT_EQ(folder_.text("my-studio-ios/app-store-connect.p8"), testing::canary_p8());
  EXPECT_EQ(testing::mode_of(folder_.dir() / "my-studio-ios.json"), 0600u);
  EXPECT_EQ(keychain_->text(kLegacyId), std::nullopt);
  EXPECT_NE(log.find("info  [host] account moved from the keychain into a credential profile: "
                     "1111111111111111 -> my-studio-ios\n"),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find(testing::kAppleCanary), std::string::npos);
  EXPECT_EQ(state::load_state_file(data_dir()).state.accounts, saved().accounts);
  const auto read = commands::secret_for_account(state_, kLegacyId);
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(read.value(), secret);
}

TEST_F(SyncWorkspace, KeysThatCannotMoveStayWhereTheyAre) {
  saved().accounts = {account(kLegacyId, "Studio", state::AccountKind::play, std::nullopt),
                      account("2222222222222222", "Gone", state::AccountKind::apple, std::nullopt)};
  keychain_->set_text(kLegacyId, secret_json_text(PlaySecret{testing::canary_service_account()}));
  const std::string damaged = "{\"label\": ";
  folder_.file("studio.json", damaged);

  const std::string log = sync();
  EXPECT_NE(log.find("warn  [host] account 1111111111111111: not moved to a profile yet (profile "
                     "studio: not a JSON object); the keychain keeps it\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("warn  [host] account 2222222222222222: no key in the keychain (keychain: No "
                     "matching entry found in secure storage)\n"),
            std::string::npos)
      << log;
  EXPECT_EQ(folder_.text("studio.json"), damaged);
  EXPECT_TRUE(keychain_->text(kLegacyId));
  EXPECT_EQ(saved().accounts[0].profile, std::nullopt);
  EXPECT_FALSE(fs::exists(state_file())) << "nothing changed, nothing saved";
  EXPECT_EQ(commands::secret_for_account(state_, kLegacyId).error(),
            "the account's key has not moved from the keychain yet: restart ferroquill, or add "
            "the key again");
  EXPECT_EQ(commands::secret_for_account(state_, "3333333333333333").error(), "unknown account");
  EXPECT_EQ(log.find(testing::kPlayCanary), std::string::npos);
}

TEST_F(SyncWorkspace, AnEntryThatCannotBeDeletedStaysButTheKeyHasMoved) {
  auto store = std::make_shared<UndeletableStore>();
  store->set_text(kLegacyId, secret_json_text(PlaySecret{testing::canary_service_account()}));
  state_.secret_store = store;
  saved().accounts = {account(kLegacyId, "Play", state::AccountKind::play, std::nullopt)};

  const std::string log = sync();
  EXPECT_NE(log.find("warn  [host] account 1111111111111111: moved to profile play, the keychain "
                     "entry stays (keychain: locked collection)\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("moved from the keychain into a credential profile: 1111111111111111 -> play"),
            std::string::npos);
  EXPECT_EQ(saved().accounts[0].profile, "play");
  // Once moved, the entry is never read again.
  store->set_text(kLegacyId, "damaged");
  EXPECT_EQ(sync().find("1111111111111111"), std::string::npos);
}

TEST_F(SyncWorkspace, EveryProfileStoreGetsOneAccountOnce) {
  folder_.profile("tool", {{"ASC_KEY_ID", "KEY0000001"},
                           {"ASC_ISSUER_ID", kIssuer},
                           {"PLAY_SERVICE_ACCOUNT", "tool/sa.json"},
                           {"label", " Tool keys "}});
  folder_.profile("nolabel", {{"PLAY_SERVICE_ACCOUNT", "x.json"}});
  folder_.file("broken.json", "[");
  // An id already taken by an account on another profile makes no second account.
  const std::string taken = account_id_for_profile(state::AccountKind::play, "taken");
  folder_.profile("taken", {{"PLAY_SERVICE_ACCOUNT", "x.json"}});
  saved().accounts = {account(taken, "Elsewhere", state::AccountKind::play, "other")};

  const std::string log = sync();
  const std::vector<state::Account> expected = {
      account(taken, "Elsewhere", state::AccountKind::play, "other"),
      {account_id_for_profile(state::AccountKind::play, "nolabel"), "nolabel",
       state::AccountKind::play, kNowText, std::nullopt, "nolabel", std::nullopt},
      {account_id_for_profile(state::AccountKind::apple, "tool"), "Tool keys",
       state::AccountKind::apple, kNowText, std::nullopt, "tool", std::nullopt},
      {account_id_for_profile(state::AccountKind::play, "tool"), "Tool keys",
       state::AccountKind::play, kNowText, std::nullopt, "tool", std::nullopt},
  };
  EXPECT_EQ(saved().accounts, expected);
  EXPECT_NE(
      log.find("info  [host] account from a credential profile: " + expected[2].id + " (tool)\n"),
      std::string::npos)
      << log;
  EXPECT_EQ(state::load_state_file(data_dir()).state.accounts, expected);

  fs::remove(state_file());
  const std::string again = sync();
  EXPECT_EQ(again.find("account from a credential profile"), std::string::npos) << again;
  EXPECT_EQ(saved().accounts, expected);
  EXPECT_FALSE(fs::exists(state_file())) << "a second run saves nothing";
}

TEST_F(SyncWorkspace, WithoutARegistryTheSavedFoldersAreWrittenToIt) {
  saved().projects = {project("aaaaaaaaaaaaaaaa", "/srv/a", "A")};
  sync();
  const auto read = registry::read_project_registry(state_.registry_path);
  ASSERT_EQ(read.status, registry::RegistryRead::Status::read);
  EXPECT_EQ(read.entries, (std::vector<registry::RegistryEntry>{
                              {"aaaaaaaaaaaaaaaa", "/srv/a", "A", "2024-01-01T00:00:00Z"}}));
  EXPECT_EQ(saved().projects,
            (std::vector<state::Project>{project("aaaaaaaaaaaaaaaa", "/srv/a", "A")}));
  EXPECT_FALSE(fs::exists(state_file()));
}

TEST_F(SyncWorkspace, FoldersFollowTheRegistry) {
  state::Project kept = project("aaaaaaaaaaaaaaaa", "/srv/a", "Saved name");
  kept.play_account = "cccccccccccccccc";
  saved().projects = {kept, project("bbbbbbbbbbbbbbbb", "/srv/gone", "Gone")};
  state::Overrides& overrides = saved().overrides;
  overrides.links = {{"ios:cccccccccccccccc:1", "bbbbbbbbbbbbbbbb"},
                     {"ios:cccccccccccccccc:2", "aaaaaaaaaaaaaaaa"}};
  overrides.ignored = {"project:bbbbbbbbbbbbbbbb", "project:bbbbbbbbbbbbbbbb:ios", "account:x"};
  overrides.app_studio = {{"project:bbbbbbbbbbbbbbbb", "s"}, {"project:aaaaaaaaaaaaaaaa", "s"}};
  write_registry({{"version", 1},
                  {"toolSetting", true},
                  {"projects",
                   {{{"id", "aaaaaaaaaaaaaaaa"}, {"path", "/srv/a"}, {"name", "Tool name"}},
                    // A new folder under an id a saved folder already has.
                    {{"id", "bbbbbbbbbbbbbbbb"},
                     {"path", "/srv/new"},
                     {"name", "New"},
                     {"added", "2025-01-01T00:00:00Z"}}}}});

  sync();
  const std::string new_id = registry::project_id_for_path("/srv/new");
  const std::vector<state::Project> expected = {
      kept, {new_id, "/srv/new", "New", std::nullopt, std::nullopt, "2025-01-01T00:00:00Z"}};
  EXPECT_EQ(saved().projects, expected);
  EXPECT_EQ(overrides.links,
            (std::vector<state::Link>{{"ios:cccccccccccccccc:2", "aaaaaaaaaaaaaaaa"}}));
  EXPECT_EQ(overrides.ignored,
            (std::vector<std::string>{"project:bbbbbbbbbbbbbbbb:ios", "account:x"}));
  EXPECT_EQ(overrides.app_studio,
            (std::vector<state::AppStudio>{{"project:aaaaaaaaaaaaaaaa", "s"}}));
  // The registry is rewritten with the saved name and the new id; the tool's members stay.
  const json written = registry();
  EXPECT_EQ(written["projects"][0]["name"], "Saved name");
  EXPECT_EQ(written["projects"][1]["id"], new_id);
  EXPECT_EQ(state::load_state_file(data_dir()).state.projects, expected);
}

TEST_F(SyncWorkspace, ARegistryThatCannotBeReadChangesNothing) {
  saved().projects = {project("aaaaaaaaaaaaaaaa", "/srv/a", "A")};
  testing::write_file(state_.registry_path, "{\"projects\": [");
  const std::string log = sync();
  EXPECT_NE(log.find("warn  [host] app folder list not synced: "), std::string::npos) << log;
  EXPECT_EQ(saved().projects.size(), 1u);
  EXPECT_EQ(testing::read_file(state_.registry_path), "{\"projects\": [");
  EXPECT_FALSE(fs::exists(state_file()));
}

// A registry of the wrong shape, or one without a folder list, is no statement that there are
// no folders: the saved folders and their account links survive, and the file is never replaced.
TEST_F(SyncWorkspace, ARegistryOfAnotherShapeDropsNoFolderNorItsAccountLinks) {
  state::Project linked = project("aaaaaaaaaaaaaaaa", "/srv/a", "A");
  linked.play_account = "cccccccccccccccc";
  linked.apple_account = "dddddddddddddddd";
  const struct {
    std::string registry;
    bool replaced;
  } cases[] = {
      {"[]", false},
      {R"({"projects": {"id": "aaaaaaaaaaaaaaaa"}})", false},
      {R"({"projects": [], "storeApps": 7})", false},
      {"{}", true},
      {R"({"version": 1, "storeApps": [{"store": "apple", "appId": "123456789"}]})", true},
  };
  for (const auto& c : cases) {
    saved().projects = {linked};
    testing::write_file(state_.registry_path, c.registry);
    const std::string log = sync();
    EXPECT_EQ(saved().projects, std::vector<state::Project>{linked}) << c.registry;
    if (c.replaced) {
      // Written back with the saved folder beside what the tool kept there.
      const json written = registry();
      EXPECT_EQ(written["projects"][0]["id"], "aaaaaaaaaaaaaaaa") << c.registry;
      EXPECT_EQ(written.contains("storeApps"), c.registry.find("storeApps") != std::string::npos);
    } else {
      EXPECT_NE(log.find("app folder list not synced: " + state_.registry_path.string() +
                         ": not an app folder list"),
                std::string::npos)
          << log;
      EXPECT_EQ(testing::read_file(state_.registry_path), c.registry);
    }
  }
}

TEST_F(SyncWorkspace, HideMarksComeFromTheRegistry) {
  saved().projects = {project("aaaaaaaaaaaaaaaa", "/srv/a", "A"),
                      project("bbbbbbbbbbbbbbbb", "/srv/b", "B")};
  saved().accounts = {account("1111111111111111", "Apple", state::AccountKind::apple, "studio"),
                      account("2222222222222222", "Play 1", state::AccountKind::play, "p1"),
                      account("3333333333333333", "Play 2", state::AccountKind::play, "p2")};
  saved().overrides.ignored = {"project:aaaaaaaaaaaaaaaa:ios", "app:ios:9999999999999999:100",
                               "app:android:2222222222222222:com.kept", "account:x", "account:x"};
  write_registry(
      {{"projects",
        {{{"id", "aaaaaaaaaaaaaaaa"},
          {"path", "/srv/a"},
          {"name", "A"},
          {"ignored", {"play", "apple", "other"}}},
         {{"id", "bbbbbbbbbbbbbbbb"}, {"path", "/srv/b"}, {"name", "B"}, {"ignored", {"play"}}}}},
       {"storeApps",
        {// Without "account": the only App Store account.
         {{"store", "apple"}, {"appId", "100"}, {"ignored", {"apple"}}},
         // Two Play accounts and no "account": passed over.
         {{"store", "play"}, {"appId", "com.kept"}},
         {{"store", "play"}, {"appId", "com.p2"}, {"account", "p2"}, {"ignored", {"play"}}},
         {{"store", "play"}, {"appId", "com.none"}, {"account", "nobody"}, {"ignored", {"play"}}},
         {{"store", "apple"}, {"appId", "100"}, {"ignored", {"apple"}}}}}});

  sync();
  EXPECT_EQ(saved().overrides.ignored,
            (std::vector<std::string>{
                "app:android:2222222222222222:com.kept", "account:x", "project:aaaaaaaaaaaaaaaa",
                "project:bbbbbbbbbbbbbbbb:android", "app:android:3333333333333333:com.p2",
                "app:ios:1111111111111111:100"}));
  fs::remove(state_file());
  sync();
  EXPECT_FALSE(fs::exists(state_file())) << "a second run saves nothing";
}

TEST_F(SyncWorkspace, AFailedSaveIsTheAnswer) {
  folder_.profile("tool", {{"PLAY_SERVICE_ACCOUNT", "x.json"}});
  fs::remove_all(data_dir());
  testing::write_file(data_dir(), "a file where the data folder belongs");
  EXPECT_THROW(commands::sync_workspace(state_), commands::CommandError);
  EXPECT_EQ(saved().accounts.size(), 1u) << "the change stays in memory";

  folder_.profile("another", {{"PLAY_SERVICE_ACCOUNT", "y.json"}});
  const fs::path log = testing::test_log_folder() / "host.log";
  const std::string before = testing::read_file(log);
  sync_workspace_at_start(commands::workspace_files(state_));
  EXPECT_NE(testing::read_file(log)
                .substr(before.size())
                .find("warn  [host] accounts / app folders not synced at start: "),
            std::string::npos);
}

}  // namespace
}  // namespace fq::credentials
