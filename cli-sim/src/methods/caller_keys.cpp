#include "methods/caller_keys.hpp"

#include "rpc/json_access.hpp"
#include "rpc/rpc.hpp"

namespace fq::clisim {
namespace {

void read_play_key(const std::string& text, CallerKeys& keys) {
  keys.play_given = true;
  const json key = json::parse(text, nullptr, false);
  if (!key.is_object()) {
    keys.play_problem = "the Google Play service-account key is not JSON";
    return;
  }
  keys.play_client_email = text_member(key, "client_email");
  const auto private_key = text_member(key, "private_key");
  if (!keys.play_client_email || keys.play_client_email->empty()) {
    keys.play_problem = "the Google Play service-account key has no client_email";
  } else if (!private_key || private_key->find("PRIVATE KEY") == std::string::npos) {
    keys.play_problem = "the Google Play service-account key has no private_key";
  }
}

}  // namespace

const AppleAccount* CallerKeys::apple_account(const Accounts& accounts) const {
  return apple_key_id ? accounts.apple_by_key_id(*apple_key_id) : nullptr;
}

const PlayAccount* CallerKeys::play_account(const Accounts& accounts) const {
  return play_client_email ? accounts.play_by_email(*play_client_email) : nullptr;
}

CallerKeys read_caller_keys(const nlohmann::json& params) {
  CallerKeys keys;
  const json* credentials = member(params, "credentials");
  if (credentials == nullptr || credentials->is_null()) return keys;
  if (!credentials->is_object()) {
    throw rpc::Error(rpc::kInvalidParams, "credentials must be an object of texts");
  }
  for (const auto& [name, value] : credentials->items()) {
    if (!value.is_string()) {
      throw rpc::Error(rpc::kInvalidParams, "credentials." + name + " must be a text");
    }
  }
  keys.given = true;
  keys.apple_key_id = text_member(*credentials, "ASC_KEY_ID");
  keys.apple_issuer_id = text_member(*credentials, "ASC_ISSUER_ID");
  keys.apple_private_key =
      text_or_empty(*credentials, "ASC_P8").find("BEGIN PRIVATE KEY") != std::string::npos;
  if (const auto play = text_member(*credentials, "PLAY_SERVICE_ACCOUNT")) {
    read_play_key(*play, keys);
  }
  return keys;
}

std::string apple_access_problem(const CallerKeys& keys, const Accounts& accounts,
                                 const nlohmann::json& side) {
  if (!keys.given) return {};
  const std::string app = text_or_empty(side, "bundleId");
  if (!keys.apple_key_id) return "no App Store Connect key came with the call for " + app;
  if (!keys.apple_private_key) return "the App Store Connect key came without its .p8 private key";
  const AppleAccount* account = keys.apple_account(accounts);
  if (account == nullptr || !account->check.empty()) {
    return "App Store Connect answered 401 NOT_AUTHORIZED for this key";
  }
  if (!side_reached_by(side, account->id)) {
    return "App Store Connect answered 403 FORBIDDEN: this key's team cannot see " + app;
  }
  return {};
}

std::string play_access_problem(const CallerKeys& keys, const Accounts& accounts,
                                const nlohmann::json& side) {
  if (!keys.given) return {};
  const std::string app = text_or_empty(side, "packageName");
  if (!keys.play_given) return "no Google Play service account came with the call for " + app;
  if (!keys.play_problem.empty()) return keys.play_problem;
  const PlayAccount* account = keys.play_account(accounts);
  if (account == nullptr || !side_reached_by(side, account->id)) {
    return "Google Play answered 403 PERMISSION_DENIED: the service account has no access to " +
           app;
  }
  return {};
}

}  // namespace fq::clisim
