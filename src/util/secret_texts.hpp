#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "util/key_body_index.hpp"
#include "util/text_search.hpp"

namespace fq::util {

inline constexpr std::string_view kSecretMark = "[redacted]";

// The secret texts handed to another program, to be cut out of whatever it sends back. Each text
// stands also for the forms the program may echo it in: with its line ends as line feeds or as
// CR LF, and each of those JSON-escaped, which is how it appears when the program quotes a JSON
// document holding it inside a message. The body of each PEM key in a text is found in any
// wrapping besides (see KeyBodyIndex): trimmed, re-wrapped, indented, on one line without its
// armour, escaped once or twice.
class SecretTexts {
 public:
  // Texts shorter than kMinChars are not kept: every key is far longer, and marking a short
  // text would mangle ordinary words that happen to equal it.
  static constexpr std::size_t kMinChars = 16;

  void add(std::string_view text);
  bool empty() const { return texts_.empty() && bodies_.empty(); }

  // The text with every occurrence of a kept text, and every piece of a key body, replaced by
  // kSecretMark. Linear in the text's length, whatever it holds.
  std::string scrub(std::string text) const;
  // The same for every text and member name in the value.
  void scrub(nlohmann::json& value) const;

 private:
  void keep(std::string text);

  std::vector<TextSearch> texts_;  // longest first, so no shorter text splits a longer one
  KeyBodyIndex bodies_;
};

}  // namespace fq::util
