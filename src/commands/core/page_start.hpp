#pragma once

#include <nlohmann/json.hpp>

#include "platform/caller.hpp"

namespace fq::commands {

struct AppState;

// `page_start`: what the main page shows in its first frame, in one answer. "info", "projects",
// "accounts", "workspace", "storeApps" and "live" are what `app_info`, `projects_list`,
// `accounts_list`, `workspace_get`, `store_apps_cached` and the `cache_get` of the last live
// portfolio read answer; "sidecar" is the status of a tool that already runs, without its tool
// list, or null; "interruptedFixRuns" the assistant runs this start found cut short by the last
// end (job, folder, started), and "undoableFixRuns" the finished runs still waiting for their
// undo, which no single command answers. Answered from memory and the read cache: the tool is
// never started nor waited for. A member whose read fails is left out and its text goes under
// "errors" by its name.
nlohmann::ordered_json page_start(AppState& state, const platform::Caller& caller);

}  // namespace fq::commands
