#pragma once

#include <nlohmann/json.hpp>

#include "commands/command_table.hpp"

namespace fq::commands {

// A tool result worth keeping for the next start: an object with data, that either went well or
// ended with findings.
bool is_cacheable_result(const nlohmann::json& result);

// The main page's way to the tool: reads and dry runs, the tool's status, cancelling a job,
CommandWork sidecar_call(const Args& args);
nlohmann::ordered_json sidecar_status(AppState& state, const platform::Caller& caller);
// What `sidecar_status` answers of a tool that already runs, without its list of tools ("tool":
// null); null while none runs or one is being started. Never starts the tool nor waits for it.
nlohmann::ordered_json running_sidecar_status(AppState& state);
CommandWork job_cancel(const Args& args);
// a write after a dry run and the user's confirmation,
CommandWork write_with_confirm(const Args& args);
// and the apps of a store account, from the tool or from the cache.
CommandWork store_apps_refresh(const Args& args);
nlohmann::ordered_json store_apps_cached(AppState& state, const platform::Caller& caller);

}  // namespace fq::commands
