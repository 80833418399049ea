/*
 * Runs the app_reset command against a workspace that SetUp shapes partly through commands and
 * partly by writing into the locked record, the credential store and the read cache. Its last
 * steps photograph the shared folder and the registry, so a test can tell app data, which a reset
 * drops, from the command-line tool's files, which it must leave alone. The tests answer the
 * confirmation through reset() and then compare the record in memory, "state.json", the cached
 * rows and the stored key. They cover a declined reset, a confirmed one and one stopped by a
 * failing key deletion.
 */
#include <gtest/gtest.h>

#include <map>

#include "cache/read_cache.hpp"
#include "commands/accounts/accounts.hpp"
#include "credentials/profile_account_id.hpp"
#include "state/load_state.hpp"
#include "support/accounts_program.hpp"
#include "support/demo_keys.hpp"
#include "support/log_folder.hpp"

namespace fq::commands {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::AccountsProgram;
using testing::DataFolderApp;

using testing::kIssuer;
// Serves both as the id of an account in the saved record and as the name of its secret in the
// credential store, so a test can see whether the reset reached that secret.
constexpr const char* kLegacyId = "1111111111111111";

// Stores and reads like the in-memory store it extends, but answers a deletion with an error text
// and removes nothing.
class UndeletableStore : public credentials::MemorySecretStore {
 protected:
  util::ErrorText delete_entry(const std::string&) override { return "locked collection"; }
};

// Every file under a folder with its bytes.
std::map<std::string, std::string> files_under(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) {
      // Paths are kept relative to the root so that two snapshots compare entry by entry. Folders
      // are skipped, so an empty one leaves no trace in the map and has to be checked separately.
      files[fs::relative(entry.path(), root).string()] = testing::read_file(entry.path());
    }
  }
  return files;
}

// A workspace the user has shaped: a profile with an App Store key, two app folders of the
// registry, studios, links, pairs, settings, pins, an account of an earlier version whose key is
// still in the credential store, and cached reads.
class AppReset : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::test_log_folder();
    p_.folder.profile("demo", {{"ASC_KEY_ID", "DEMOKEY001"},
                               {"ASC_ISSUER_ID", kIssuer},
                               {"ASC_P8", "demo/app-store-connect.p8"},
                               {"label", "Demo Studio"}});
    p_.folder.file("demo/app-store-connect.p8", testing::canary_p8());
    for (const char* name : {"space", "ledger"}) fs::create_directories(p_.folder.root / name);
    // The "play" in the first project's ignored list is what comes back after a reset as the
    // ignore mark "project:0123456789abcdef:android".
    testing::write_file(p_.program.registry(),
                        json{{"projects",
                              {{{"id", "0123456789abcdef"},
                                {"path", (p_.folder.root / "space").string()},
                                {"name", "Space"},
                                {"added", "2025-01-02T03:04:05Z"},
                                {"ignored", {"play"}}},
                               {{"id", "fedcba9876543210"},
                                {"path", (p_.folder.root / "ledger").string()},
                                {"name", "Ledger"},
                                {"added", "2025-02-02T03:04:05Z"}}}},
                             {"storeApps", {{{"store", "apple"}, {"appId", "123456789"}}}},
                             {"version", 1}}
                            .dump(2));
    // The record's projects are not added by hand: the commands from here on bring them in from
    // the registry, which the size check under the lock below confirms.
    ASSERT_TRUE(p_.call("accounts_list").ok);
    // The id is derived from the account kind and the profile name, so the account found again
    // after a reset has the same id and can be compared with this one.
    apple_id_ = credentials::account_id_for_profile(state::AccountKind::apple, "demo");
    const std::string studio =
        p_.call("studio_save", {{"name", "S"}, {"color", "teal"}}).value["id"];
    ASSERT_TRUE(
        p_.call("account_update", {{"id", apple_id_}, {"label", "Renamed"}, {"studio", studio}})
            .ok);
    p_.keychain->set_text(kLegacyId, credentials::secret_json_text(
                                         credentials::AppleSecret{"LEGACY0001", kIssuer, "k"}));
    {
      // The block ends the lock before the next command runs, since that command works on the same
      // record.
      auto saved = p_.program.app.state.saved_state.lock();
      ASSERT_EQ(saved->projects.size(), 2u);
      saved->projects[0].apple_account = apple_id_;
      saved->accounts.push_back({kLegacyId, "Old", state::AccountKind::apple,
                                 "2020-01-01T00:00:00Z", std::nullopt, std::nullopt, std::nullopt});
      saved->overrides.pairs = {{"ios:" + apple_id_ + ":1", "android:" + apple_id_ + ":a.b"}};
      saved->settings.refresh.parallel = 7;
      saved->menu_pins = {{{"apps"}, 10, 20}};
    }
    // Saved through a command, so "state.json" holds the whole shaped record.
    ASSERT_TRUE(p_.call("studio_save", {{"id", studio}, {"name", "S2"}, {"color", "sky"}}).ok);
    // An empty optional means the write succeeded. This is the single row that cached_rows()
    // counts until a reset clears it.
    ASSERT_EQ(cache::cache_put_read(p_.program.app.state.reads_cache, "acct:" + apple_id_,
                                    "apps.list", json::object(), json{{"apps", json::array()}},
                                    "2026-01-01T00:00:00Z"),
              std::nullopt);
    // Taken last, so that files written by the setup itself count as present before the reset.
    shared_before_ = files_under(p_.folder.root.path());
    registry_before_ = testing::read_file(p_.program.registry());
  }

  // The dialog's answer has to be set before the call, because the command asks while it is
  // running.
  platform::Answer reset(bool confirm) {
    p_.program.app.shell->answer_message_dialog(confirm);
    return p_.call("app_reset");
  }
  std::int64_t cached_rows() {
    return cache::summarize_reads(p_.program.app.state.reads_cache).found.rows;
  }
  std::string state_file() { return testing::read_file(p_.program.data_dir() / "state.json"); }

  AccountsProgram p_;
  std::string apple_id_;
  std::map<std::string, std::string> shared_before_;
  std::string registry_before_;
};

TEST_F(AppReset, DecliningChangesNothing) {
  const std::string before = state_file();
  const state::SavedState saved = p_.saved();
  // Declining is an ordinary answer of false, not an error.
  EXPECT_EQ(reset(false).value, false);
  EXPECT_EQ(state_file(), before);
  EXPECT_EQ(p_.saved(), saved);
  EXPECT_EQ(cached_rows(), 1);
  EXPECT_TRUE(p_.keychain->text(kLegacyId));
  const auto dialog = std::get<platform::MessageDialog>(p_.program.app.shell->dialogs().back());
  EXPECT_EQ(dialog.title, "Reset ferroquill desktop?");
}

TEST_F(AppReset, StartsAfreshAndKeepsTheSharedAccountsAndFolders) {
  EXPECT_EQ(reset(true).value, true);

  // Read back from disk and compared with memory first, so the checks that follow hold for both.
  const state::SavedState after = state::load_state_file(p_.program.data_dir()).state;
  EXPECT_EQ(after, p_.saved());
  EXPECT_TRUE(after.studios.empty());
  EXPECT_TRUE(after.menu_pins.empty());
  EXPECT_EQ(after.settings, state::saved_state_default().settings);
  EXPECT_TRUE(after.overrides.pairs.empty());
  EXPECT_EQ(after.overrides.ignored, std::vector<std::string>{"project:0123456789abcdef:android"});
  // Two accounts went in. The one without a profile is gone, and the profile's account is built
  // anew: its label is "Demo Studio" from the profile again, not "Renamed", and its studio is
  // unset.
  ASSERT_EQ(after.accounts.size(), 1u);
  EXPECT_EQ(after.accounts[0].id, apple_id_);
  EXPECT_EQ(after.accounts[0].label, "Demo Studio");
  EXPECT_EQ(after.accounts[0].studio, std::nullopt);
  EXPECT_EQ(after.accounts[0].profile, "demo");
  // Both projects return from the registry, but the account link set in the record does not.
  ASSERT_EQ(after.projects.size(), 2u);
  EXPECT_EQ(after.projects[0].id, "0123456789abcdef");
  EXPECT_EQ(after.projects[0].apple_account, std::nullopt);
  EXPECT_EQ(after.projects[1].name, "Ledger");

  EXPECT_EQ(cached_rows(), 0);
  EXPECT_EQ(p_.keychain->text(kLegacyId), std::nullopt) << "the unmoved key is forgotten too";
  // Profiles, key files, the registry and the app folders are the command-line tool's.
  EXPECT_EQ(files_under(p_.folder.root.path()), shared_before_);
  EXPECT_EQ(testing::read_file(p_.program.registry()), registry_before_);
  EXPECT_TRUE(fs::is_directory(p_.folder.root / "space"));
  EXPECT_TRUE(fs::is_directory(p_.folder.root / "ledger"));
}

TEST_F(AppReset, AKeyThatCannotBeDeletedStopsItBeforeTheStateIsTouched) {
  // Swapped in after SetUp, so the setup runs on the ordinary store. The new store starts empty
  // and needs its own entry under the account's id.
  auto store = std::make_shared<UndeletableStore>();
  store->set_text(kLegacyId, "{}");
  p_.program.app.state.secret_store = store;
  const std::string before = state_file();
  const state::SavedState saved = p_.saved();
  EXPECT_EQ(reset(true).value, DataFolderApp::error("keychain: locked collection"));
  EXPECT_EQ(state_file(), before);
  EXPECT_EQ(p_.saved(), saved);
  // The row is still there, so a failed key deletion stops the reset before the cache is cleared
  // as well.
  EXPECT_EQ(cached_rows(), 1);
}

}  // namespace
}  // namespace fq::commands
