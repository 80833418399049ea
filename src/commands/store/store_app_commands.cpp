/*
 * Fetches the apps of a store account through the tool, keeps the answer in the read cache, and
 * hands it out merged with the registered store apps. A refresh writes the cache and the cached
 * listing reads it, both under the key that account_target, kMethod and an empty argument object
 * make. The merge is done again for each answer and is not part of what is cached. The saved state
 * is locked only for short lookups or copies, never during a tool call.
 */
#include <algorithm>

#include "cache/read_cache.hpp"
#include "commands/accounts/accounts.hpp"
#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/job_id.hpp"
#include "commands/state_lock.hpp"
#include "commands/store/store_commands.hpp"
#include "credentials/credential_entries.hpp"
#include "registry/registered_store_apps.hpp"
#include "registry/store_apps.hpp"
#include "util/list_edits.hpp"
#include "util/time_text.hpp"

namespace fq::commands {

using nlohmann::json;
using nlohmann::ordered_json;
using platform::Caller;

namespace {

// Both the method the tool is asked for and part of the cache key, so another name here would no
// longer find the answers already cached.
constexpr const char* kMethod = "apps.list";

// The prefix keeps accounts apart from apps, whose reads sidecar_call stores under the bare
// project id: account "a1" becomes "acct:a1".
std::string account_target(std::string_view id) {
  return "acct:" + std::string(id);
}

// The account's key as the tool's "credentials" parameter, and the icon setting, read with the
// saved state locked only for the lookups.
json apps_list_params(AppState& state, const std::string& id) {
  {
    const auto saved = lock_state(state);
    if (util::find_by_id(saved->accounts, id) == nullptr) throw command_error("unknown account");
  }
  const auto secret = secret_for_account(state, id);
  if (!secret.ok()) throw command_error(secret.error());
  credentials::CredentialEntries entries;
  credentials::secret_env(secret.value(), entries);
  bool icons = false;
  {
    const auto saved = lock_state(state);
    icons = saved->settings.refresh.icons;
  }
  return {{"args", {{"icons", icons}}}, {"credentials", credentials::credentials_to_json(entries)}};
}

}  // namespace

CommandWork store_apps_refresh(const Args& args) {
  const std::string id = args.text("id");
  const auto job = args.optional_text("job");
  return [=](AppState& state, const Caller&) -> ordered_json {
    const auto checked_job = check_job_id(job);
    json value = state.tool_call(kMethod, apps_list_params(state, id), checked_job);
    const std::string at = util::utc_now_text();
    // The tool's own answer is stored before the merge, so store_apps_cached can merge it with
    // whatever is registered by then. A failed cache write ends the command.
    if (auto error = cache::cache_put_read(state.reads_cache, account_target(id), kMethod,
                                           json::object(), value, at)) {
      throw command_error(*error);
    }
    {
      // The account may have gone while the tool worked; its answer then stays as it came.
      const auto saved = lock_state(state);
      if (const state::Account* account = util::find_by_id(saved->accounts, id)) {
        // The dereference counts on the merge giving a value back when it is handed one. In
        // store_apps_cached the stored answer may be absent, so the result is tested there.
        value = *registry::merge_registered_store_apps(
            saved->accounts, *account, std::move(value),
            registry::read_registered_store_apps(state.registry_path), at);
      }
    }
    return cache::write_timestamped_value(value, at);
  };
}

ordered_json store_apps_cached(AppState& state, const Caller&) {
  std::vector<state::Account> accounts;
  {
    const auto saved = lock_state(state);
    // A copy lets the lock go before the cache and registry are read.
    accounts = saved->accounts;
  }
  const auto registered = registry::read_registered_store_apps(state.registry_path);
  const std::string now = util::utc_now_text();
  ordered_json list = ordered_json::array();
  for (const state::Account& account : accounts) {
    auto read = cache::cache_get_read(state.reads_cache, account_target(account.id), kMethod,
                                      json::object());
    if (read.error) throw command_error(*read.error);
    std::optional<json> stored;
    // Without a cached answer, registered apps alone may still make an entry, and that one carries
    // the present time.
    std::string at = now;
    if (read.found) {
      stored = std::move(read.found->value);
      at = std::move(read.found->at);
    }
    const auto value =
        registry::merge_registered_store_apps(accounts, account, std::move(stored), registered, at);
    // An account with nothing to show still gets its element, with a null "entry".
    ordered_json element = {{"account", account.id}, {"entry", nullptr}};
    if (value) element["entry"] = cache::write_timestamped_value(*value, at);
    list.push_back(std::move(element));
  }
  return list;
}

}  // namespace fq::commands
