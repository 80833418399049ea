/*
 * Completes an account's app list with the registered apps the store left out. The registered apps
 * are first narrowed to those of the account; if some remain, the given value is taken over or a
 * new list built, the ids it already holds are collected, and the others are appended after them.
 */
#include "registry/store_apps.hpp"

#include <algorithm>
#include <set>
#include <string>

namespace fq::registry {
namespace {

using nlohmann::json;
using registry::RegisteredStoreApp;

bool is_apple(const state::Account& account) {
  return account.kind == state::AccountKind::apple;
}

std::vector<const RegisteredStoreApp*> apps_of_account(
    const std::vector<state::Account>& accounts, const state::Account& account,
    const std::vector<RegisteredStoreApp>& registered) {
  // Accounts are told apart by id, so the account itself, present in the list, does not count as
  // another of its kind.
  const bool alone =
      std::none_of(accounts.begin(), accounts.end(), [&](const state::Account& other) {
        return other.id != account.id && other.kind == account.kind;
      });
  const char* store = state::account_kind_text(account.kind);
  std::vector<const RegisteredStoreApp*> apps;
  for (const RegisteredStoreApp& app : registered) {
    if (app.store != store) continue;
    // A named profile must match even when the account is alone in its store.
    const bool mine = app.account ? app.account == account.profile : alone;
    if (mine) apps.push_back(&app);
  }
  return apps;
}

json registered_app_json(const RegisteredStoreApp& app, bool apple) {
  return {{"store", apple ? "ios" : "android"},
          {"id", app.app_id},
          {"bundleId", app.bundle_id.value_or("")},
          {"name", app.name},
          {"platform", json::array({apple ? "IOS" : "ANDROID"})},
          {"sku", nullptr},
          {"primaryLocale", nullptr},
          {"latest", nullptr},
          {"icon", nullptr},
          {"registered", true}};
}

}  // namespace

std::optional<json> merge_registered_store_apps(const std::vector<state::Account>& accounts,
                                                const state::Account& account,
                                                std::optional<json> value,
                                                const std::vector<RegisteredStoreApp>& registered,
                                                std::string_view at) {
  const auto apps = apps_of_account(accounts, account, registered);
  if (apps.empty()) return value;
  const bool apple = is_apple(account);
  json base = value ? std::move(*value)
                    : json{{"apps", json::array()},
                           {"at", at},
                           {"store", apple ? "ios" : "android"},
                           {"warnings", json::array()}};
  // A null value becomes an object that gains just "apps"; "at", "store" and "warnings" are filled
  // in only when no value was given at all.
  if (base.is_null()) base = json::object();
  if (!base.is_object()) return base;

  // Indexing creates a missing "apps" as null, which the next line turns into an empty array, as
  // it does with any other value that is no array.
  json& listed = base["apps"];
  if (!listed.is_array()) listed = json::array();
  std::set<std::string> returned;
  for (const json& app : listed) {
    if (!app.is_object()) continue;
    const auto id = app.find("id");
    // An app without a text id cannot be matched, so it stays listed and does not hold back a
    // registered one.
    if (id != app.end() && id->is_string()) returned.insert(id->get<std::string>());
  }
  for (const RegisteredStoreApp* app : apps) {
    if (!returned.contains(app->app_id)) listed.push_back(registered_app_json(*app, apple));
  }
  return base;
}

}  // namespace fq::registry
