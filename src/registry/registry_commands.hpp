#pragma once

#include "commands/command_table.hpp"

namespace fq::registry {

// The commands of the user's overrides: `overrides_set`.
void add_registry_commands(commands::CommandTable& table);

}  // namespace fq::registry
