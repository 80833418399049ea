#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fq::util {

// Backslashes, blanks and control characters: URL parsers disagree on addresses that hold them,
// so code that checks an address refuses them before parsing.
bool has_ambiguous_url_characters(std::string_view url);

// A URL as libcurl's parser reads it (any scheme written with "//").
struct UrlParts {
  std::string scheme;          // lower case
  std::string host;            // lower case; empty when the URL has none
  bool has_user_info = false;  // a user name or password part, even an empty one
  bool has_port = false;       // a port other than the scheme's default
  // Written back from the parts: lower-case host, default port dropped. Code that checked the
  // parts hands on this text, never the text it was given.
  std::string text;
};

std::optional<UrlParts> parse_url(std::string_view url);

}  // namespace fq::util
