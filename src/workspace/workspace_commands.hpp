#pragma once

#include "commands/command_table.hpp"

namespace fq::workspace {

// The commands of the saved state: `state_reset`.
void add_workspace_commands(commands::CommandTable& table);

}  // namespace fq::workspace
