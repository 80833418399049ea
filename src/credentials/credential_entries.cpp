#include "credentials/credential_entries.hpp"

namespace fq::credentials {

void secret_env(const Secret& secret, CredentialEntries& entries) {
  if (const auto* play = std::get_if<PlaySecret>(&secret)) {
    entries.insert_or_assign("PLAY_SERVICE_ACCOUNT", play->service_account);
    return;
  }
  const auto& apple = std::get<AppleSecret>(secret);
  entries.insert_or_assign("ASC_KEY_ID", apple.key_id);
  entries.insert_or_assign("ASC_ISSUER_ID", apple.issuer_id);
  if (!apple.p8.empty()) entries.insert_or_assign("ASC_P8", apple.p8);
}

nlohmann::json credentials_to_json(const CredentialEntries& entries) {
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [name, text] : entries) object[name] = text;
  return object;
}

}  // namespace fq::credentials
