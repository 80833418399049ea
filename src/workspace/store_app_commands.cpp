/*
 * Answers which store apps each account sees, either fresh from the command-line tool or from the
 * last stored read. A refresh looks up the account's key, calls the tool, stores the raw answer
 * and only then merges in the registry's apps. The cached listing repeats that merge over the
 * stored answers, so registry changes show up without another tool call. Both commands share one
 * cache key per account, made of account_target, kMethod and empty arguments.
 */
#include "workspace/store_app_commands.hpp"

#include <algorithm>

#include "commands/command_error.hpp"
#include "commands/guard.hpp"
#include "commands/list_edits.hpp"
#include "registry/registered_store_apps.hpp"
#include "util/time_text.hpp"
#include "workspace/accounts.hpp"
#include "workspace/credential_entries.hpp"
#include "workspace/read_cache.hpp"
#include "workspace/store_apps.hpp"

namespace fq::workspace {
namespace {

using commands::AppState;
using commands::Args;
using nlohmann::json;
using nlohmann::ordered_json;
using platform::Caller;

// Names the tool's method and also forms part of the cache key, so a new value would leave earlier
// stored reads unfound.
constexpr const char* kMethod = "apps.list";

std::string account_target(std::string_view id) {
  return "acct:" + std::string(id);
}

// The account's key as the tool's "credentials" parameter, and the icon setting, read with the
// saved state locked only for the lookups.
json apps_list_params(AppState& state, const std::string& id) {
  {
    const auto saved = commands::lock_state(state);
    if (commands::find_by_id(saved->accounts, id) == nullptr)
      throw commands::command_error("unknown account");
  }
  // The lock is released by now, so other commands can use the saved state while the key is
  // fetched.
  const auto secret = secret_for_account(state, id);
  if (!secret.ok()) throw commands::command_error(secret.error());
  CredentialEntries entries;
  secret_env(secret.value(), entries);
  bool icons = false;
  {
    const auto saved = commands::lock_state(state);
    icons = saved->settings.refresh.icons;
  }
  // With icons off this gives {"args": {"icons": false}, "credentials": {...}}.
  return {{"args", {{"icons", icons}}}, {"credentials", credentials_to_json(entries)}};
}

ordered_json store_apps_refresh(AppState& state, const Caller& caller, const Args& args) {
  const std::string id = args.text("id");
  auto job = args.optional_text("job");
  commands::ensure_main_page(caller);
  job = commands::check_job_id(std::move(job));

  json value = state.tool_call(kMethod, apps_list_params(state, id), job);
  const std::string at = util::utc_now_text();
  // Stored under empty arguments although the call carried the icon setting, so store_apps_cached
  // finds the read whatever that setting is now. Stored before the merge too, which keeps registry
  // apps out of the cache.
  if (auto error = cache_put_read(state.reads_cache, account_target(id), kMethod, json::object(),
                                  value, at)) {
    throw commands::command_error(*error);
  }
  {
    // The account may have gone while the tool worked; its answer then stays as it came.
    const auto saved = commands::lock_state(state);
    if (const Account* account = commands::find_by_id(saved->accounts, id)) {
      // Given a value, the merge has to return one, because its result is dereferenced without a
      // test.
      value = *merge_registered_store_apps(
          saved->accounts, *account, std::move(value),
          registry::read_registered_store_apps(state.registry_path), at);
    }
  }
  return write_timestamped_value(value, at);
}

ordered_json store_apps_cached(AppState& state, const Caller& caller, const Args&) {
  commands::ensure_main_page(caller);
  // Works on a copy of the accounts, so the lock is not held during the registry and cache reads
  // below.
  std::vector<Account> accounts;
  {
    const auto saved = commands::lock_state(state);
    accounts = saved->accounts;
  }
  const auto registered = registry::read_registered_store_apps(state.registry_path);
  const std::string now = util::utc_now_text();
  ordered_json list = ordered_json::array();
  for (const Account& account : accounts) {
    auto read =
        cache_get_read(state.reads_cache, account_target(account.id), kMethod, json::object());
    if (read.error) throw commands::command_error(*read.error);
    std::optional<json> stored;
    // An account with no stored read is dated with the time of this call, so apps known only from
    // the registry still carry a time.
    std::string at = now;
    if (read.found) {
      stored = std::move(read.found->value);
      at = std::move(read.found->at);
    }
    const auto value =
        merge_registered_store_apps(accounts, account, std::move(stored), registered, at);
    ordered_json element = {{"account", account.id}, {"entry", nullptr}};
    // Without a value the entry stays null, yet the account keeps its place in the list.
    if (value) element["entry"] = write_timestamped_value(*value, at);
    list.push_back(std::move(element));
  }
  return list;
}

constexpr commands::CommandSpec kStoreAppCommands[] = {
    {"store_apps_refresh", commands::CommandKind::async, store_apps_refresh},
    {"store_apps_cached", commands::CommandKind::sync, store_apps_cached},
};

}  // namespace

void add_store_app_commands(commands::CommandTable& table) {
  table.add(kStoreAppCommands);
}

}  // namespace fq::workspace
