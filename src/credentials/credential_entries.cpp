/*
 * Carries secrets across to the command-line tool's form. One function files a secret under the
 * tool's names, another packs such entries into a JSON object, and the last goes the other way,
 * picking the texts that count as secret out of such an object.
 */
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

std::vector<std::string> secret_texts(const nlohmann::json& credentials) {
  std::vector<std::string> texts;
  if (!credentials.is_object()) return texts;
  for (const char* name : {"PLAY_SERVICE_ACCOUNT", "ASC_P8"}) {
    const auto text = credentials.find(name);
    if (text != credentials.end() && text->is_string()) texts.push_back(text->get<std::string>());
  }
  const auto account = credentials.find("PLAY_SERVICE_ACCOUNT");
  if (account != credentials.end() && account->is_string()) {
    // With exceptions turned off, text that is not JSON gives a discarded value, which is not an
    // object, so only the whole texts gathered above are returned.
    const auto document = nlohmann::json::parse(account->get<std::string>(), nullptr, false);
    if (document.is_object()) {
      const auto key = document.find("private_key");
      // Parsing has resolved the JSON escapes, so this text has real line feeds where the account
      // text has \n, and a search for the outer text would not find it.
      if (key != document.end() && key->is_string()) texts.push_back(key->get<std::string>());
    }
  }
  return texts;
}

}  // namespace fq::credentials
