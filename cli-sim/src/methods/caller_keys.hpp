#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "store/sample_store.hpp"

namespace fq::clisim {

// What the call's "credentials" say about who is calling: the App Store Connect key id and the
// Google Play service account's e-mail. The key material itself is only looked at (is there a
// private key?) and never kept, written or logged.
struct CallerKeys {
  bool given = false;  // the call carried "credentials" at all
  std::optional<std::string> apple_key_id;
  std::optional<std::string> apple_issuer_id;
  bool apple_private_key = false;  // "ASC_P8" holds a PEM private key
  bool play_given = false;
  std::optional<std::string> play_client_email;
  std::string play_problem;  // why "PLAY_SERVICE_ACCOUNT" cannot sign in; empty when it can

  // The sample accounts these keys belong to, nullptr when unknown or not given.
  const AppleAccount* apple_account(const Accounts& accounts) const;
  const PlayAccount* play_account(const Accounts& accounts) const;
};

// Throws rpc::Error (invalid params) when "credentials" is not an object of texts.
CallerKeys read_caller_keys(const nlohmann::json& params);

// Why the caller cannot read or change this side of an app, empty when it can. A call without
// credentials works with the app folder's own keys and sees every side. `side` is the app's
// "apple" or "play" member.
std::string apple_access_problem(const CallerKeys& keys, const Accounts& accounts,
                                 const nlohmann::json& side);
std::string play_access_problem(const CallerKeys& keys, const Accounts& accounts,
                                const nlohmann::json& side);

}  // namespace fq::clisim
