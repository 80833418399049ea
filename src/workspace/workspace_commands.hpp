#pragma once

#include "commands/command_table.hpp"

namespace fq::workspace {

// The commands of the saved state, the settings and the read cache: `state_reset`,
// `settings_set`, `workspace_get`, `cache_get`, `cache_info`, `cache_clear`, `data_reveal`.
void add_workspace_commands(commands::CommandTable& table);

}  // namespace fq::workspace
