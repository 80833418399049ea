/*
 * Finds the PEM keys among the credentials and lists seven printed forms of each. A value passes
 * through pem_key, which yields the key text, and split, which separates armour from body; values
 * that fail either step are skipped.
 */
#include "rpc/key_wrappings.hpp"

#include <optional>

namespace fq::clisim {
namespace {

using nlohmann::json;

// Continues after the inserted text, so replacing "\n" with "\n    " doesn't find its own line
// feed again. `from` must not be empty.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The JSON-escaped text without its surrounding quotes: a line feed becomes a backslash and an n.
std::string json_inner(const std::string& text) {
  const std::string quoted = json(text).dump();
  return quoted.substr(1, quoted.size() - 2);
}

// Calls itself on "private_key", so that member must also be a text that begins with the armour.
std::optional<std::string> pem_key(const json& text) {
  if (!text.is_string()) return std::nullopt;
  const std::string key = text.get<std::string>();
  if (key.starts_with("-----BEGIN")) return key;
  const json account = json::parse(key, nullptr, false);
  if (account.is_object() && account.contains("private_key"))
    return pem_key(account["private_key"]);
  return std::nullopt;
}

// A key cut into parts so that its body can be wrapped anew.
struct Pem {
  std::string begin;  // the armour lines, with their line feeds
  std::string end;
  std::string body;  // on one line
};

std::optional<Pem> split(const std::string& key) {
  const std::size_t begin_line = key.find('\n');
  const std::size_t end_line = key.find("-----END");
  if (begin_line == std::string::npos || end_line == std::string::npos) return std::nullopt;
  return Pem{key.substr(0, begin_line + 1), key.substr(end_line),
             replaced(key.substr(begin_line + 1, end_line - begin_line - 1), "\n", "")};
}

}  // namespace

std::vector<std::string> key_wrappings(const json& credentials) {
  std::vector<std::string> wrappings;
  for (const auto& [name, text] : credentials.items()) {
    const auto key = pem_key(text);
    const auto pem = key ? split(*key) : std::nullopt;
    if (!pem) continue;
    std::string rewrapped = pem->begin;
    // A body of 100 characters gives lines of 76 and 24.
    for (std::size_t at = 0; at < pem->body.size(); at += 76) {
      rewrapped += pem->body.substr(at, 76) + "\n";
    }
    rewrapped += pem->end;
    wrappings.push_back(key->ends_with('\n') ? key->substr(0, key->size() - 1) : *key);
    wrappings.push_back(replaced(*key, "\n", " "));
    wrappings.push_back(rewrapped);
    wrappings.push_back(pem->body);
    wrappings.push_back("{\"key\":\"" + replaced(json_inner(*key), "/", "\\/") + "\"}");
    // The second pass escapes the backslash of the first, so a line feed ends up as two
    // backslashes and an n.
    wrappings.push_back(json_inner(json_inner(*key)));
    wrappings.push_back("    " + replaced(*key, "\n", "\n    "));
  }
  return wrappings;
}

}  // namespace fq::clisim
