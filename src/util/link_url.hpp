#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fq::util {

// A URL split as the URL standard splits one of a scheme it has no special rules for, such as
// the program's own deep links: the host keeps its letter case and its escapes ("op%65n" is not
// "open"), and an empty query or fragment is told apart from none. libcurl reads such links
// differently (it decodes escapes in hosts, takes "x:///a" to have the host "a"), which is why
// links are not read with it.
struct LinkUrl {
  std::string scheme;               // lower case
  std::optional<std::string> host;  // none without a "//" authority; may be empty
  bool has_user_info = false;       // a user name or password that is not empty
  bool has_port = false;            // a port number was written
  std::string path;
  std::optional<std::string> query;     // without the "?"
  std::optional<std::string> fragment;  // without the "#"
};

// None when the text is no URL: no scheme, a forbidden character in the host, a host missing
// before user info or a port, a port that is not a number up to 65535. Leading and trailing
// blanks and control characters are dropped and tabs and line breaks removed, as the standard
// does.
std::optional<LinkUrl> read_link_url(std::string_view text);

// The name-value pairs of an application/x-www-form-urlencoded text: pairs split at '&' (empty
// ones skipped), name and value at the first '=', '+' read as a space, percent escapes decoded to
// the bytes they spell, UTF-8 or not: a reader that wants text checks it.
std::vector<std::pair<std::string, std::string>> form_pairs(std::string_view query);

}  // namespace fq::util
