#include "methods/account_methods.hpp"

#include "methods/caller_keys.hpp"
#include "methods/counted.hpp"
#include "methods/store_art.hpp"
#include "rpc/json_access.hpp"
#include "rpc/rpc.hpp"
#include "store/releases.hpp"
#include "util/time_text.hpp"

namespace fq::clisim {
namespace {

constexpr const char* kAppleKeysDocs =
    "https://developer.apple.com/documentation/appstoreconnectapi/"
    "creating-api-keys-for-app-store-connect-api";
constexpr const char* kPlayAccessDocs =
    "https://developers.google.com/android-publisher/getting_started";

CallerKeys required_keys(Call& call) {
  CallerKeys keys = read_caller_keys(call.params());
  if (!keys.apple_key_id && !keys.play_given) {
    throw rpc::Error(
        rpc::kInvalidParams,
        call.declared.method + " needs credentials: ASC_KEY_ID or PLAY_SERVICE_ACCOUNT");
  }
  return keys;
}

std::size_t apps_on(const std::vector<json>& apps, bool apple, const std::string& account) {
  std::size_t count = 0;
  for (const auto& app : apps) {
    const json* side = apple ? apple_side(app) : play_side(app);
    if (side != nullptr && side_reached_by(*side, account)) ++count;
  }
  return count;
}

json check_result(std::string status, std::string message, std::string principal) {
  return {{"status", std::move(status)},
          {"message", std::move(message)},
          {"principal", std::move(principal)},
          {"source", "key"}};
}

json check_apple(Call& call, const CallerKeys& keys) {
  call.run.say("apple", "signing in to App Store Connect with key " + *keys.apple_key_id);
  json result = check_result("ok", "", *keys.apple_key_id);
  if (!keys.apple_private_key) {
    result["status"] = "error";
    result["message"] = "No .p8 private key came with the key id: nothing can be signed.";
    result["fix"] = "Add the key again with its .p8 file.";
    result["docs"] = kAppleKeysDocs;
    return result;
  }
  const AppleAccount* account = keys.apple_account(call.tool.store.accounts());
  if (account == nullptr) {
    result["status"] = "revoked";
    result["message"] = "App Store Connect answered 401 NOT_AUTHORIZED: it does not know this key.";
    result["fix"] = "Check the key id and issuer id, or create a new key in Users and Access.";
    result["docs"] = kAppleKeysDocs;
    return result;
  }
  if (!account->check.empty()) {
    result.update(account->check);
    return result;
  }
  const std::size_t count = apps_on(call.tool.store.apps().lock()->apps, true, account->id);
  result["message"] = "The key signs in as " + account->team + " (" + account->role +
                      ") and sees " + counted(static_cast<std::int64_t>(count), "app", "apps") +
                      ".";
  return result;
}

json check_play(Call& call, const CallerKeys& keys) {
  call.run.say("play", "signing in to the Google Play Developer API");
  json result = check_result("ok", "", keys.play_client_email.value_or(""));
  if (!keys.play_problem.empty()) {
    result["status"] = "error";
    result["message"] = keys.play_problem + ".";
    result["fix"] = "Download a new JSON key of the service account in Google Cloud.";
    result["docs"] = kPlayAccessDocs;
    return result;
  }
  const PlayAccount* account = keys.play_account(call.tool.store.accounts());
  if (account == nullptr) {
    result["status"] = "permission";
    result["message"] =
        "The service account signs in, but no Play developer account has invited it.";
    result["fix"] = "Invite the service account in Play Console > Users and permissions.";
    result["docs"] = kPlayAccessDocs;
    return result;
  }
  if (!account->check.empty()) {
    result.update(account->check);
    return result;
  }
  const std::size_t count = apps_on(call.tool.store.apps().lock()->apps, false, account->id);
  result["message"] = "The service account reads " +
                      counted(static_cast<std::int64_t>(count), "app", "apps") + " of " +
                      account->developer + ".";
  return result;
}

json latest_release(const json& app, std::string_view store) {
  json latest = nullptr;
  for (const auto& entry : array_member(app, "releases")) {
    if (text_member(entry, "store") != store) continue;
    if (latest.is_null() ||
        version_compare(text_or_empty(entry, "version"), text_or_empty(latest, "version")) > 0) {
      latest = entry;
    }
  }
  if (latest.is_null()) return nullptr;
  return {{"version", text_or_empty(latest, "version")}, {"state", text_or_empty(latest, "state")}};
}

// The size of the icon the App Store and Google Play answer in their app lists.
constexpr int kListIconSize = 512;

json listed_app(const json& app, bool apple, bool with_icon) {
  const json& side = apple ? *apple_side(app) : *play_side(app);
  const std::string id = text_or_empty(side, apple ? "appId" : "packageName");
  return {{"store", apple ? "ios" : "android"},
          {"id", id},
          {"bundleId", text_or_empty(side, apple ? "bundleId" : "packageName")},
          {"name", text_or_empty(app, "name")},
          {"platform", json::array({apple ? "IOS" : "ANDROID"})},
          {"sku", apple ? json(text_or_empty(side, "sku")) : json(nullptr)},
          {"primaryLocale", text_or_empty(side, "primaryLocale")},
          {"latest", latest_release(app, apple ? "ios" : "android")},
          {"icon", with_icon ? json(icon_image(text_or_empty(app, "name"),
                                               text_or_empty(app, "color"), kListIconSize))
                             : json(nullptr)}};
}

}  // namespace

nlohmann::json check_account(Call& call) {
  const CallerKeys keys = required_keys(call);
  json result = keys.apple_key_id ? check_apple(call, keys) : check_play(call, keys);
  for (const auto& [key, value] : result.items()) call.run.put(key, value);
  call.run.say("check", text_or_empty(result, "message"));
  return call.run.succeeded(nullptr);
}

nlohmann::json list_apps(Call& call) {
  const CallerKeys keys = required_keys(call);
  const bool with_icons =
      bool_member(object_member(call.params(), "args"), "icons").value_or(false);
  const Accounts& accounts = call.tool.store.accounts();
  const AppleAccount* apple = keys.apple_private_key ? keys.apple_account(accounts) : nullptr;
  const PlayAccount* play = keys.play_problem.empty() ? keys.play_account(accounts) : nullptr;
  json warnings = json::array();
  if (keys.apple_key_id && (apple == nullptr || !apple->check.empty())) {
    warnings.push_back("App Store Connect did not accept the key " + *keys.apple_key_id);
    apple = nullptr;
  }
  if (keys.play_given && (play == nullptr || !play->check.empty())) {
    warnings.push_back("Google Play did not list apps for the service account");
    play = nullptr;
  }
  if (keys.apple_key_id) call.run.say("apple", "listing the apps of the team");
  if (keys.play_given) call.run.say("play", "listing the apps of the developer account");
  json apps = json::array();
  {
    const auto store = call.tool.store.apps().lock();
    for (const auto& app : store->apps) {
      const json* apple_part = apple_side(app);
      const json* play_part = play_side(app);
      if (apple && apple_part && side_reached_by(*apple_part, apple->id)) {
        apps.push_back(listed_app(app, true, with_icons));
      }
      if (play && play_part && side_reached_by(*play_part, play->id)) {
        apps.push_back(listed_app(app, false, with_icons));
      }
    }
  }
  call.run.say("store", counted(static_cast<std::int64_t>(apps.size()), "app", "apps"));
  call.run.put("apps", apps);
  call.run.put("at", util::utc_now_text());
  call.run.put("store", keys.apple_key_id ? (keys.play_given ? "both" : "ios") : "android");
  call.run.put("warnings", warnings);
  return call.run.succeeded(nullptr);
}

}  // namespace fq::clisim
