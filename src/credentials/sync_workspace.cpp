/*
 * Reconciles the saved accounts and app folders with files on disk, under one lock on the saved
 * state. Accounts without a profile first get their key moved out of the credential store, then
 * the profiles are listed and stores without an account are added, and last the registry is
 * applied. The account steps gather what they did in a shared change record, which is logged and
 * then decides, with the registry's answers, whether the state is saved.
 */
#include "credentials/sync_workspace.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "credentials/credential_profiles.hpp"
#include "credentials/profile_account_id.hpp"
#include "credentials/profile_keys.hpp"
#include "logs/host_log.hpp"
#include "registry/sync_registry.hpp"
#include "state/save_state.hpp"
#include "state/shared_folders.hpp"
#include "util/time_text.hpp"

namespace fq::credentials {
namespace {

struct AccountChanges {
  std::vector<std::string> moved;
  std::vector<std::string> imported;
  std::vector<std::string> warnings;

  // Warnings do not count: a run that only warned has left the saved accounts as they were.
  bool any() const { return !moved.empty() || !imported.empty(); }
};

// An account of an earlier version keeps its key in the credential store until a profile holds
// it; the store's entry goes only after that.
void move_key_from_store(const WorkspaceFiles& files, state::Account& account,
                         AccountChanges& changes) {
  const auto secret = files.secret_store.get(account.id);
  if (!secret.ok()) {
    changes.warnings.push_back("account " + account.id + ": no key in the keychain (" +
                               secret.error() + ")");
    // The account keeps no profile, so the next sync tries it again.
    return;
  }
  const std::string profile =
      find_profile_for_secret(files.credentials_dir, files.home_dir, account.label, secret.value());
  if (auto error = write_profile(files.credentials_dir, files.home_dir, profile, account.label,
                                 secret.value())) {
    changes.warnings.push_back("account " + account.id + ": not moved to a profile yet (" + *error +
                               "); the keychain keeps it");
    return;
  }
  // Set only once the profile is written. From here on sync_accounts passes this account over, so
  // a store entry that cannot be removed below is reported and not tried again.
  account.profile = profile;
  if (auto error = files.secret_store.remove(account.id)) {
    changes.warnings.push_back("account " + account.id + ": moved to profile " + profile +
                               ", the keychain entry stays (" + *error + ")");
  }
  changes.moved.push_back(account.id + " -> " + profile);
}

// Every store a profile serves gets an account, unless one already stands for it.
void import_profile(const std::string& name, const ProfileObject& profile, const std::string& now,
                    std::vector<state::Account>& accounts, AccountChanges& changes) {
  for (const state::AccountKind kind : profile_store_kinds(profile)) {
    const bool known =
        std::any_of(accounts.begin(), accounts.end(), [&](const state::Account& account) {
          // Kind and profile must both match: one profile can serve both stores and then needs an
          // account for each.
          return account.kind == kind && account.profile == name;
        });
    if (known) continue;
    const std::string id = account_id_for_profile(kind, name);
    // No random id here: the next run would make yet another account for the same store.
    const bool taken = std::any_of(accounts.begin(), accounts.end(),
                                   [&](const state::Account& account) { return account.id == id; });
    if (taken) continue;
    // The profile's name stands in when it has no label.
    const std::string label = profile_value(profile, "label").value_or(name);
    accounts.push_back({id, label, kind, now, std::nullopt, name, std::nullopt});
    changes.imported.push_back(id + " (" + name + ")");
  }
}

AccountChanges sync_accounts(const WorkspaceFiles& files, state::SavedState& saved,
                             const std::string& now) {
  AccountChanges changes;
  // Warned, not failed: the registry part of the run still happens.
  if (files.credentials_dir.empty()) {
    changes.warnings.push_back("accounts not synced: " + std::string(state::kNoCredentialsFolder));
    return changes;
  }
  // Moves come before imports: a moved account already names its profile when the profiles are
  // listed below, so import_profile finds it known and adds no second account.
  for (state::Account& account : saved.accounts) {
    if (!account.profile) move_key_from_store(files, account, changes);
  }
  for (const std::string& name : list_credential_profiles(files.credentials_dir)) {
    const auto profile = read_profile(files.credentials_dir, name);
    if (!profile.ok()) {
      // Its stores get no account until it is mended; the user must be able to find out why.
      changes.warnings.push_back("credential profile skipped: " + profile.error());
      continue;
    }
    import_profile(name, profile.value(), now, saved.accounts, changes);
  }
  return changes;
}

void log_changes(const AccountChanges& changes) {
  for (const std::string& moved : changes.moved) {
    logs::host_log("info", "account moved from the keychain into a credential profile: " + moved);
  }
  for (const std::string& imported : changes.imported) {
    logs::host_log("info", "account from a credential profile: " + imported);
  }
  for (const std::string& warning : changes.warnings) logs::host_log("warn", warning);
}

}  // namespace

util::ErrorText sync_workspace(const WorkspaceFiles& files) {
  auto saved = files.saved_state.lock();
  const std::string now = util::utc_now_text();

  const AccountChanges accounts = sync_accounts(files, *saved, now);
  // Logged before the save, so the warnings reach the log even when saving fails or is not needed.
  log_changes(accounts);
  // Both calls have their own line because joining them with || would skip the second once the
  // first reported a change.
  const bool projects_changed = registry::sync_projects_from_registry(*saved, files.registry_path);
  const bool ignored_changed = registry::sync_ignored_from_registry(*saved, files.registry_path);

  if (!accounts.any() && !projects_changed && !ignored_changed) return std::nullopt;
  return state::save_state(files.data_dir, *saved);
}

void sync_workspace_at_start(const WorkspaceFiles& files) {
  if (auto error = sync_workspace(files)) {
    logs::host_log("warn", "accounts / app folders not synced at start: " + *error);
  }
}

}  // namespace fq::credentials
