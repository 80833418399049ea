#include "util/secret_texts.hpp"

#include <algorithm>
#include <utility>

namespace fq::util {

void SecretTexts::keep(std::string text) {
  if (text.size() < kMinChars || std::find(texts_.begin(), texts_.end(), text) != texts_.end()) {
    return;
  }
  const auto at = std::find_if(texts_.begin(), texts_.end(),
                               [&](const std::string& kept) { return kept.size() < text.size(); });
  texts_.insert(at, std::move(text));
}

void SecretTexts::add(std::string_view text) {
  keep(std::string(text));
  const std::string quoted = nlohmann::json(std::string(text))
                                 .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  keep(quoted.substr(1, quoted.size() - 2));
}

std::string SecretTexts::scrub(std::string text) const {
  for (const std::string& secret : texts_) {
    for (std::size_t at = 0; (at = text.find(secret, at)) != std::string::npos;) {
      text.replace(at, secret.size(), kSecretMark);
      at += kSecretMark.size();
    }
  }
  return text;
}

void SecretTexts::scrub(nlohmann::json& value) const {
  if (texts_.empty()) return;
  if (value.is_string()) {
    value = scrub(value.get<std::string>());
  } else if (value.is_array()) {
    for (auto& element : value) scrub(element);
  } else if (value.is_object()) {
    nlohmann::json cleaned = nlohmann::json::object();
    for (auto& [name, member] : value.items()) {
      scrub(member);
      cleaned[scrub(name)] = std::move(member);
    }
    value = std::move(cleaned);
  }
}

}  // namespace fq::util
