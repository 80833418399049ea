#pragma once

#include <nlohmann/json.hpp>

#include "commands/command_table.hpp"

namespace fq::sidecar {

// A tool result worth keeping for the next start: an object with data, that either went well or
// ended with findings.
bool is_cacheable_result(const nlohmann::json& result);

// sidecar_call, sidecar_status and job_cancel: the main page's way to the tool.
void add_store_commands(commands::CommandTable& table);

}  // namespace fq::sidecar
