#include "commands/accounts/account_commands.hpp"

#include <algorithm>

#include "cache/read_cache.hpp"
#include "commands/accounts/account_keys.hpp"
#include "commands/accounts/accounts.hpp"
#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/job_id.hpp"
#include "commands/state_edit.hpp"
#include "commands/state_lock.hpp"
#include "commands/workspace_sync.hpp"
#include "credentials/credential_entries.hpp"
#include "credentials/credential_profiles.hpp"
#include "credentials/profile_keys.hpp"
#include "credentials/profile_removal.hpp"
#include "state/shared_folders.hpp"
#include "state/state_json.hpp"
#include "util/list_edits.hpp"
#include "util/time_text.hpp"
#include "util/white_space.hpp"

namespace fq::commands {

using nlohmann::ordered_json;
using platform::Caller;

namespace {

state::Account& find_account(state::SavedState& saved, std::string_view id) {
  state::Account* account = util::find_by_id(saved.accounts, id);
  if (!account) throw command_error("unknown account");
  return *account;
}

// Takes the account's key away: out of its profile into ".removed", or, for a key that never
// left the credential store, out of that store.
void remove_account_key(AppState& state, const state::Account& account) {
  if (!account.profile) {
    if (auto error = state.secret_store->remove(account.id)) throw command_error(*error);
    return;
  }
  known_credentials_dir(state.credentials_dir);
  const auto profiles = credentials::list_credential_profiles(state.credentials_dir);
  if (std::find(profiles.begin(), profiles.end(), *account.profile) == profiles.end()) return;
  const auto kinds = credentials::profile_store_kinds(state.credentials_dir, *account.profile);
  if (std::find(kinds.begin(), kinds.end(), account.kind) == kinds.end()) return;
  if (auto error =
          credentials::remove_profile_key(state.credentials_dir, state.home_dir, *account.profile,
                                          account.kind, util::file_stamp())) {
    throw command_error(*error);
  }
}

}  // namespace

CommandWork account_add_apple(const Args& args) {
  const std::string label = args.text("label");
  const std::string key_id = args.text("keyId");
  const std::string issuer_id = args.text("issuerId");
  const auto studio = args.optional_text("studio");
  return [=](AppState& state, const Caller& caller) -> ordered_json {
    check_account_label(label);
    check_account_studio(state, studio);
    credentials::AppleSecret secret{check_key_id(key_id), check_issuer_id(issuer_id), {}};
    const auto text =
        read_key_file(state, caller, "App Store Connect API key (.p8)", "API key", "p8");
    if (!text) return nullptr;
    secret.p8 = apple_private_key(*text);
    return state::record_json(add_account(state, label, secret, studio));
  };
}

CommandWork account_add_play(const Args& args) {
  const std::string label = args.text("label");
  const auto studio = args.optional_text("studio");
  return [=](AppState& state, const Caller& caller) -> ordered_json {
    check_account_label(label);
    check_account_studio(state, studio);
    const auto text =
        read_key_file(state, caller, "Google Play service account key (JSON)", "JSON key", "json");
    if (!text) return nullptr;
    return state::record_json(
        add_account(state, label, credentials::PlaySecret{play_service_account(*text)}, studio));
  };
}

CommandWork account_update(const Args& args) {
  const std::string id = args.text("id");
  const std::string label = args.text("label");
  const auto studio = args.optional_text("studio");
  return [=](AppState& state, const Caller&) {
    const std::string checked_label = check_account_label(label);
    check_account_studio(state, studio);

    StateEdit edit(state);
    state::Account& account = find_account(*edit, id);
    account.label = checked_label;
    account.studio = studio;
    const state::Account answer = account;
    edit.save();
    return state::record_json(answer);
  };
}

CommandWork account_set_play_developer(const Args& args) {
  const std::string id = args.text("id");
  const auto developer_id = args.optional_text("developerId");
  return [=](AppState& state, const Caller&) {
    const auto saved = lock_state(state);
    state::Account answer = find_account(*saved, id);
    if (answer.kind != state::AccountKind::play) throw command_error("a Play account only");
    if (!answer.profile) throw command_error("this account has no credential profile yet");
    if (auto error = credentials::set_play_developer_id(
            known_credentials_dir(state.credentials_dir), *answer.profile,
            util::trim_white_space(developer_id.value_or("")))) {
      throw command_error(*error);
    }
    // The id lives in the profile alone; the saved record is not changed.
    answer.developer_id = credentials::profile_developer_id(state.credentials_dir, *answer.profile);
    return state::record_json(answer);
  };
}

CommandWork account_check(const Args& args) {
  const std::string id = args.text("id");
  const auto job = args.optional_text("job");
  return [=](AppState& state, const Caller&) -> ordered_json {
    const auto checked_job = check_job_id(job);
    {
      auto saved = lock_state(state);
      find_account(*saved, id);
    }
    const auto secret = secret_for_account(state, id);
    if (!secret.ok()) throw command_error(secret.error());
    credentials::CredentialEntries entries;
    credentials::secret_env(secret.value(), entries);
    return state.tool_call(
        "account.check", {{"credentials", credentials::credentials_to_json(entries)}}, checked_job);
  };
}

ordered_json accounts_list(AppState& state, const Caller&) {
  known_credentials_dir(state.credentials_dir);
  sync_workspace(state);
  std::vector<state::Account> accounts;
  {
    const auto saved = lock_state(state);
    accounts = saved->accounts;
  }
  ordered_json list = ordered_json::array();
  for (state::Account& account : accounts) {
    if (account.kind == state::AccountKind::play) {
      account.developer_id = account.profile ? credentials::profile_developer_id(
                                                   state.credentials_dir, *account.profile)
                                             : std::nullopt;
    }
    list.push_back(state::record_json(account));
  }
  return list;
}

CommandWork account_remove(const Args& args) {
  const std::string id = args.text("id");
  return [=](AppState& state, const Caller&) -> ordered_json {
    StateEdit edit(state);
    remove_account_key(state, find_account(*edit, id));
    util::remove_by_id(edit->accounts, id);
    util::remove_string(edit->overrides.ignored, "account:" + id);
    for (state::Project& project : edit->projects) {
      if (project.play_account == id) project.play_account.reset();
      if (project.apple_account == id) project.apple_account.reset();
    }
    edit.save();
    // Cached reads of a gone account are only clutter; their removal may fail quietly.
    [[maybe_unused]] const auto ignored =
        cache::purge_project_reads(state.reads_cache, "acct:" + id);
    return nullptr;
  };
}

}  // namespace fq::commands
