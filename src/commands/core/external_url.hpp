#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "util/url.hpp"

namespace fq::commands {

struct AppState;

// A URL as the external-link check sees it. None for text that is no URL at all. Addresses with
// characters that parsers read differently (backslashes, blanks, control characters) and
// schemes without "//" are URLs that are never opened.
std::optional<util::UrlParts> parse_external_url(std::string_view text);

// "https", no user name, password or port, and a host of the fixed list.
bool is_allowed_external_url(const util::UrlParts& url);

// The body of `open_external`: opens the checked URL, as written back by the parser, in the
// user's browser.
void open_external(AppState& state, const std::string& url);

}  // namespace fq::commands
