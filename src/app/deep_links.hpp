#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_state.hpp"

namespace fq::app {

// The folder an "open" link names ("ferroquill://open?path=..."), when the link passes every
// check: no user info, port or fragment, no path beyond "/", exactly one query pair "path" whose
// value is an absolute path of 1 to 4096 bytes without control characters and without "." or
// ".." parts. None otherwise.
std::optional<std::string> open_link_folder(std::string_view url);

// The screen a screen link names ("ferroquill://settings"), host compared exactly.
std::optional<std::string> screen_link(std::string_view url);

// Acts on the first valid "open" link of the list (shows the main window and starts the folder
// task), else on the first screen link (shows the main window and sends "deep-link" to it);
// ignores everything else. Main thread; never waits.
void handle_deep_links(app::AppState& state, const std::vector<std::string>& urls);

// The listener of "deep-link://new-url": a payload that is not a JSON array of URL texts is
// ignored as a whole.
void on_deep_link_event(app::AppState& state, const std::string& payload);

}  // namespace fq::app
