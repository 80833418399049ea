#include "commands/accounts/accounts.hpp"

#include <algorithm>

#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/state_edit.hpp"
#include "commands/state_lock.hpp"
#include "credentials/credential_profiles.hpp"
#include "credentials/profile_account_id.hpp"
#include "credentials/profile_keys.hpp"
#include "state/shared_folders.hpp"
#include "util/list_edits.hpp"
#include "util/random.hpp"
#include "util/time_text.hpp"
#include "util/utf8.hpp"
#include "util/white_space.hpp"

namespace fq::commands {

namespace {

constexpr std::size_t kMaxLabel = 60;

}  // namespace

const std::filesystem::path& known_credentials_dir(const std::filesystem::path& credentials_dir) {
  if (credentials_dir.empty()) throw command_error(std::string(state::kNoCredentialsFolder));
  return credentials_dir;
}

std::string check_account_label(std::string_view label) {
  const std::string_view trimmed = util::trim_white_space(label);
  if (!util::is_valid_utf8(trimmed) || util::has_control_character(trimmed)) {
    throw command_error("name: 1 to 60 characters");
  }
  const std::size_t length = util::count_scalars(trimmed);
  if (length == 0 || length > kMaxLabel) {
    throw command_error("name: 1 to 60 characters");
  }
  return std::string(trimmed);
}

void check_account_studio(AppState& state, const std::optional<std::string>& studio) {
  if (!studio) return;
  const auto saved = lock_state(state);
  const bool known = std::any_of(saved->studios.begin(), saved->studios.end(),
                                 [&](const state::Studio& known) { return known.id == *studio; });
  if (!known) throw command_error("unknown studio");
}

state::Account add_account(AppState& state, std::string_view label,
                           const credentials::Secret& secret,
                           const std::optional<std::string>& studio) {
  const std::string checked_label = check_account_label(label);
  check_account_studio(state, studio);
  const state::AccountKind kind = credentials::secret_kind(secret);
  known_credentials_dir(state.credentials_dir);
  const std::string profile = credentials::find_profile_for_secret(
      state.credentials_dir, state.home_dir, checked_label, secret);
  if (auto error = credentials::write_profile(state.credentials_dir, state.home_dir, profile,
                                              checked_label, secret)) {
    throw command_error(*error);
  }

  StateEdit edit(state);
  auto& accounts = edit->accounts;
  auto account = std::find_if(accounts.begin(), accounts.end(), [&](const state::Account& known) {
    return known.kind == kind && known.profile == profile;
  });
  if (account != accounts.end()) {
    account->label = checked_label;
    if (studio) account->studio = studio;
  } else {
    std::string id = credentials::account_id_for_profile(kind, profile);
    if (util::find_by_id(accounts, id)) id = util::random_hex_id();
    accounts.push_back({id, checked_label, kind, util::utc_now_text(), studio, profile, {}});
    account = std::prev(accounts.end());
  }
  const state::Account answer = *account;
  edit.save();
  return answer;
}

util::OrError<credentials::Secret> secret_for_account(AppState& state, std::string_view id) {
  std::string profile;
  state::AccountKind kind = state::AccountKind::play;
  {
    const auto saved = lock_state(state);
    const state::Account* account = util::find_by_id(saved->accounts, id);
    if (!account) return util::Failure{"unknown account"};
    if (!account->profile) {
      return util::Failure{
          "the account's key has not moved from the keychain yet: restart ferroquill, or add "
          "the key again"};
    }
    profile = *account->profile;
    kind = account->kind;
  }
  if (state.credentials_dir.empty()) return util::Failure{std::string(state::kNoCredentialsFolder)};
  return credentials::read_profile_secret(state.credentials_dir, state.home_dir, profile, kind);
}

}  // namespace fq::commands
