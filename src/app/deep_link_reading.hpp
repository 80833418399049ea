#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fq::app {

// The folder an "open" link names ("ferroquill://open?path=..."), when the link passes every
// check: no user info, port or fragment, no path beyond "/", exactly one query pair "path" whose
// value is an absolute path of 1 to 4096 bytes without control characters and without "." or
// ".." parts. None otherwise. Bytes that are not UTF-8 pass: the folder task refuses them in
// words, where dropping the link would leave the user without an answer.
std::optional<std::string> open_link_folder(std::string_view url);

// The screen a screen link names ("ferroquill://settings"), host compared exactly.
std::optional<std::string> screen_link(std::string_view url);

}  // namespace fq::app
