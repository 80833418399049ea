#include "commands/app_credentials.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "commands/accounts/accounts.hpp"
#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/state_lock.hpp"
#include "util/list_edits.hpp"

namespace fq::commands {
namespace {

// Reads the key after the state lock is released: the profile files may be slow.
void add_account_entries(AppState& state, const std::optional<std::string>& account,
                         credentials::CredentialEntries& entries) {
  if (!account) return;
  const auto secret = secret_for_account(state, *account);
  if (secret.ok()) credentials::secret_env(secret.value(), entries);
}

}  // namespace

ProjectWithCredentials find_project(AppState& state, std::string_view id) {
  ProjectWithCredentials found;
  {
    const auto saved = lock_state(state);
    const state::Project* project = util::find_by_id(saved->projects, id);
    if (!project) throw command_error("unknown project");
    found.project = *project;
  }
  add_account_entries(state, found.project.play_account, found.credentials);
  add_account_entries(state, found.project.apple_account, found.credentials);
  return found;
}

credentials::CredentialEntries store_target_credentials(AppState& state,
                                                        const StoreTarget& target) {
  std::optional<std::string> apple_account;
  std::optional<std::string> play_account;
  {
    const auto saved = lock_state(state);
    if (target.ios) {
      if (!state::has_account_of_kind(*saved, target.ios->account, state::AccountKind::apple)) {
        throw command_error("store app: not an App Store Connect account");
      }
      apple_account = target.ios->account;
    }
    if (target.android) {
      if (!state::has_account_of_kind(*saved, target.android->account, state::AccountKind::play)) {
        throw command_error("store app: not a Google Play account");
      }
      play_account = target.android->account;
    }
  }
  credentials::CredentialEntries entries;
  add_account_entries(state, apple_account, entries);
  add_account_entries(state, play_account, entries);
  return entries;
}

}  // namespace fq::commands
