#include "util/secret_texts.hpp"

#include <algorithm>
#include <utility>

#include "util/replace_all.hpp"

namespace fq::util {

void SecretTexts::keep(std::string text) {
  if (text.size() < kMinChars || std::find(texts_.begin(), texts_.end(), text) != texts_.end()) {
    return;
  }
  const auto at = std::find_if(texts_.begin(), texts_.end(),
                               [&](const std::string& kept) { return kept.size() < text.size(); });
  texts_.insert(at, std::move(text));
}

namespace {

std::string json_escaped(const std::string& text) {
  const std::string quoted =
      nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return quoted.substr(1, quoted.size() - 2);
}

// The body of a PEM block (between its BEGIN and END lines) with its line breaks removed, as a
// program prints it when it rewraps the key; empty when the text holds no whole block.
std::string pem_body_on_one_line(std::string_view text) {
  const std::size_t begin = text.find("-----BEGIN");
  if (begin == std::string_view::npos) return {};
  const std::size_t label_end = text.find("-----", begin + 10);
  if (label_end == std::string_view::npos) return {};
  const std::size_t body = label_end + 5;
  const std::size_t end = text.find("-----END", body);
  if (end == std::string_view::npos) return {};
  std::string joined;
  for (const char c : text.substr(body, end - body)) {
    if (c != '\n' && c != '\r') joined += c;
  }
  return joined;
}

}  // namespace

void SecretTexts::add(std::string_view text) {
  const std::string with_line_feeds = replace_all(text, "\r\n", "\n");
  const std::string variants[] = {
      std::string(text),
      with_line_feeds,
      replace_all(with_line_feeds, "\n", "\r\n"),
      pem_body_on_one_line(text),
  };
  for (const std::string& variant : variants) {
    keep(variant);
    keep(json_escaped(variant));
  }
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
