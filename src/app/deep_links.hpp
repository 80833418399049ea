#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/deep_link_reading.hpp"
#include "commands/app_state.hpp"

namespace fq::app {

// Acts on the first valid "open" link of the list (shows the main window and starts the folder
// task), else on the first screen link (shows the main window and sends "deep-link" to it);
// ignores everything else. Main thread; never waits.
void handle_deep_links(commands::AppState& state, const std::vector<std::string>& urls);

// The listener of "deep-link://new-url": a payload that is not a JSON array of URL texts is
// ignored as a whole.
void on_deep_link_event(commands::AppState& state, const std::string& payload);

}  // namespace fq::app
