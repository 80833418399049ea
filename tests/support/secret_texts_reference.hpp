#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "util/key_body_chars.hpp"
#include "util/key_body_index.hpp"
#include "util/replace_all.hpp"
#include "util/secret_texts.hpp"

namespace fq::testing {

// The plainest way to clean texts of kept ones, as the cleaning first did it: each kept text,
// longest first, searched for and replaced in place one after another. Slow on long texts that
// nearly repeat a kept one, but its output is what the real cleaning must give for every input.
class ReferenceSecretTexts {
 public:
  void add(std::string_view text) {
    const std::string with_line_feeds = util::replace_all(text, "\r\n", "\n");
    const std::string variants[] = {std::string(text), with_line_feeds,
                                    util::replace_all(with_line_feeds, "\n", "\r\n")};
    for (const std::string& variant : variants) {
      keep(variant);
      const std::string quoted =
          nlohmann::json(variant).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      keep(quoted.substr(1, quoted.size() - 2));
    }
    for (const std::string& body : util::pem_key_bodies(text, util::KeyBodyIndex::kWindow)) {
      bodies_.add(body);
    }
  }

  std::string scrub(std::string text) const {
    for (const std::string& secret : texts_) {
      for (std::size_t at = 0; (at = text.find(secret, at)) != std::string::npos;) {
        text.replace(at, secret.size(), util::kSecretMark);
        at += util::kSecretMark.size();
      }
    }
    std::string scrubbed;
    std::size_t copied = 0;
    for (const auto& [begin, end] : bodies_.find(text)) {
      scrubbed.append(text, copied, begin - copied);
      scrubbed += util::kSecretMark;
      copied = end;
    }
    return scrubbed.append(text, copied);
  }

 private:
  void keep(std::string text) {
    if (text.size() < util::SecretTexts::kMinChars ||
        std::find(texts_.begin(), texts_.end(), text) != texts_.end()) {
      return;
    }
    const auto at = std::find_if(texts_.begin(), texts_.end(), [&](const std::string& kept) {
      return kept.size() < text.size();
    });
    texts_.insert(at, std::move(text));
  }

  std::vector<std::string> texts_;
  util::KeyBodyIndex bodies_;
};

}  // namespace fq::testing
