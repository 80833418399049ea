/*
 * Reconciles the saved accounts and app folders with the credential profiles and registry on disk.
 * Accounts come first: keys still in the credential store are moved into profiles, then each
 * readable profile is compared with the account list and missing accounts are added. Folders and
 * hide marks follow from the registry, and one save at the end covers everything. Problems with a
 * single account are collected as warnings, so they do not stop the others.
 */
#include "workspace/sync_workspace.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "commands/command_error.hpp"
#include "commands/guard.hpp"
#include "commands/save_state_or_fail.hpp"
#include "logs/host_log.hpp"
#include "util/time_text.hpp"
#include "workspace/accounts.hpp"
#include "workspace/credential_profiles.hpp"
#include "workspace/profile_keys.hpp"
#include "workspace/save_state.hpp"
#include "workspace/shared_folders.hpp"
#include "workspace/sync_registry.hpp"

namespace fq::workspace {
namespace {

// Collects what one run did to the accounts, for the log and for the decision to save.
struct AccountChanges {
  std::vector<std::string> moved;
  std::vector<std::string> imported;
  std::vector<std::string> warnings;

  // Warnings do not count: a run that only failed to move keys changed no record and needs no
  // save.
  bool any() const { return !moved.empty() || !imported.empty(); }
};

// An account of an earlier version keeps its key in the credential store until a profile holds
// it; the store's entry goes only after that.
void move_key_from_store(commands::AppState& state, Account& account, AccountChanges& changes) {
  const auto secret = state.secret_store->get(account.id);
  if (!secret.ok()) {
    changes.warnings.push_back("account " + account.id + ": no key in the keychain (" +
                               secret.error() + ")");
    return;
  }
  // The profile is chosen from the label and the key itself, and the key is then written under
  // that name.
  const std::string profile =
      find_profile_for_secret(state.credentials_dir, state.home_dir, account.label, secret.value());
  if (auto error = write_profile(state.credentials_dir, state.home_dir, profile, account.label,
                                 secret.value())) {
    changes.warnings.push_back("account " + account.id + ": not moved to a profile yet (" + *error +
                               "); the keychain keeps it");
    return;
  }
  // Set only once the profile is written. An account with a profile is skipped by later runs, so
  // setting it earlier would strand the key after a failed write.
  account.profile = profile;
  // A failed removal is only a warning, because the profile already holds the key; the account
  // still counts as moved.
  if (auto error = state.secret_store->remove(account.id)) {
    changes.warnings.push_back("account " + account.id + ": moved to profile " + profile +
                               ", the keychain entry stays (" + *error + ")");
  }
  changes.moved.push_back(account.id + " -> " + profile);
}

// Every store a profile serves gets an account, unless one already stands for it.
void import_profile(const std::string& name, const ProfileObject* profile, const std::string& now,
                    std::vector<Account>& accounts, AccountChanges& changes) {
  if (profile == nullptr) return;
  for (const AccountKind kind : profile_store_kinds(*profile)) {
    // Kind and profile must both match. If "main" serves both stores and only its play account
    // exists, just the apple one is added.
    const bool known = std::any_of(accounts.begin(), accounts.end(), [&](const Account& account) {
      return account.kind == kind && account.profile == name;
    });
    if (known) continue;
    const std::string id = account_id_for_profile(kind, name);
    // No random id here: the next run would make yet another account for the same store.
    const bool taken = std::any_of(accounts.begin(), accounts.end(),
                                   [&](const Account& account) { return account.id == id; });
    if (taken) continue;
    const std::string label = profile_value(*profile, "label").value_or(name);
    accounts.push_back({id, label, kind, now, std::nullopt, name, std::nullopt});
    changes.imported.push_back(id + " (" + name + ")");
  }
}

AccountChanges sync_accounts(commands::AppState& state, SavedState& saved, const std::string& now) {
  AccountChanges changes;
  // Without a credentials folder, accounts are left alone, while the registry part of the run
  // still goes ahead.
  if (state.credentials_dir.empty()) {
    changes.warnings.push_back("accounts not synced: " + std::string(kNoCredentialsFolder));
    return changes;
  }
  // Moves come before imports: a moved account then stands for its profile, where the import would
  // otherwise add a second one. Importing inside this loop would also be wrong, as growing the
  // list can invalidate the reference in use.
  for (Account& account : saved.accounts) {
    if (!account.profile) move_key_from_store(state, account, changes);
  }
  for (const std::string& name : list_credential_profiles(state.credentials_dir)) {
    const auto profile = read_profile(state.credentials_dir, name);
    // An unreadable profile arrives as null and is skipped, so the remaining profiles are still
    // imported.
    import_profile(name, profile.ok() ? &profile.value() : nullptr, now, saved.accounts, changes);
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

void sync_workspace(commands::AppState& state) {
  auto saved = commands::lock_state(state);
  const std::string now = util::utc_now_text();

  const AccountChanges accounts = sync_accounts(state, *saved, now);
  // Logged before the save, so the messages are kept even when the save throws.
  log_changes(accounts);
  // Both results are taken before they are tested. Calling the two functions inside the condition
  // would let || skip the second once the first reports a change.
  const bool projects_changed = sync_projects_from_registry(*saved, state.registry_path);
  const bool ignored_changed = sync_ignored_from_registry(*saved, state.registry_path);

  if (accounts.any() || projects_changed || ignored_changed) {
    commands::save_state_or_fail(state, *saved);
  }
}

// Only CommandError is caught here; any other exception reaches the caller.
void sync_workspace_at_start(commands::AppState& state) {
  try {
    sync_workspace(state);
  } catch (const commands::CommandError& error) {
    logs::host_log("warn", "accounts / app folders not synced at start: " + error.message());
  }
}

}  // namespace fq::workspace
