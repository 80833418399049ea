#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "credentials/secret.hpp"

namespace fq::credentials {

// Environment-variable name to key text: what the command-line tool gets as the "credentials"
// parameter of a call. Kept in ascending order of the names.
using CredentialEntries = std::map<std::string, std::string>;

// Adds the entries of one secret, replacing entries of the same names: "PLAY_SERVICE_ACCOUNT"
// (the JSON text), or "ASC_KEY_ID", "ASC_ISSUER_ID" and, when there is a key text, "ASC_P8".
// Always the key text itself, never a path.
void secret_env(const Secret& secret, CredentialEntries& entries);

// One text member per entry, in ascending byte order of the names.
nlohmann::json credentials_to_json(const CredentialEntries& entries);

// The secret texts in a "credentials" parameter: the service account's JSON text and the private
// key inside it, and the App Store key text. Key and issuer ids are names, not secrets.
std::vector<std::string> secret_texts(const nlohmann::json& credentials);

}  // namespace fq::credentials
