/*
 * Keeps secret texts in the spellings they may appear in and replaces them by a mark in strings
 * and JSON values. add() stores each spelling through keep() and hands key bodies to the index;
 * scrub() marks whole texts first, then remaining pieces of key bodies.
 */
#include "util/secret_texts.hpp"

#include <algorithm>
#include <utility>

#include "util/key_body_chars.hpp"
#include "util/replace_all.hpp"

namespace fq::util {

void SecretTexts::keep(std::string text) {
  if (text.size() < kMinChars ||
      std::ranges::any_of(texts_, [&](const TextSearch& kept) { return kept.wanted() == text; })) {
    return;
  }
  // Longest first: a secret that contains another must be marked whole before the shorter one
  // breaks it up and leaves its remainder readable.
  const auto at = std::find_if(texts_.begin(), texts_.end(),
                               [&](const TextSearch& kept) { return kept.size() < text.size(); });
  texts_.emplace(at, std::move(text));
}

namespace {

// Every occurrence of the kept text, from left to right, marked; what a mark replaced is not
// searched again. The text comes back untouched when it holds none.
std::string marked(std::string text, const TextSearch& kept) {
  std::size_t at = kept.find_in(text);
  if (at == std::string::npos) return text;
  std::string scrubbed;
  scrubbed.reserve(text.size());
  std::size_t copied = 0;
  for (; at != std::string::npos; at = kept.find_in(text, copied)) {
    scrubbed.append(text, copied, at - copied);
    scrubbed += kSecretMark;
    copied = at + kept.size();
  }
  return scrubbed.append(text, copied);
}

// The text as it stands inside a JSON string, without the outer quotes. Invalid UTF-8 is replaced,
// where dump() would throw by default.
std::string json_escaped(const std::string& text) {
  const std::string quoted =
      nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return quoted.substr(1, quoted.size() - 2);
}

}  // namespace

void SecretTexts::add(std::string_view text) {
  // Line ends are first made uniform, since turning "\n" into "\r\n" directly would make "\r\r\n"
  // of an existing "\r\n". Spellings that come out equal are dropped by keep().
  const std::string with_line_feeds = replace_all(text, "\r\n", "\n");
  const std::string variants[] = {
      std::string(text),
      with_line_feeds,
      replace_all(with_line_feeds, "\n", "\r\n"),
  };
  for (const std::string& variant : variants) {
    keep(variant);
    keep(json_escaped(variant));
  }
  for (const std::string& body : pem_key_bodies(text, KeyBodyIndex::kWindow)) bodies_.add(body);
}

std::string SecretTexts::scrub(std::string text) const {
  for (const TextSearch& kept : texts_) text = marked(std::move(text), kept);
  // Searched only now, because the spans must refer to the text as the marks above left it.
  const auto pieces = bodies_.find(text);
  if (pieces.empty()) return text;
  std::string scrubbed;
  scrubbed.reserve(text.size());
  std::size_t copied = 0;
  for (const auto& [begin, end] : pieces) {
    scrubbed.append(text, copied, begin - copied);
    scrubbed += kSecretMark;
    copied = end;
  }
  scrubbed.append(text, copied);
  return scrubbed;
}

void SecretTexts::scrub(nlohmann::json& value) const {
  if (empty()) return;
  if (value.is_string()) {
    value = scrub(value.get<std::string>());
  } else if (value.is_array()) {
    for (auto& element : value) scrub(element);
  } else if (value.is_object()) {
    // Rebuilt because a member's name cannot be changed in place. Names that become equal once
    // scrubbed share one member, holding the later value.
    nlohmann::json cleaned = nlohmann::json::object();
    for (auto& [name, member] : value.items()) {
      scrub(member);
      cleaned[scrub(name)] = std::move(member);
    }
    value = std::move(cleaned);
  }
}

}  // namespace fq::util
