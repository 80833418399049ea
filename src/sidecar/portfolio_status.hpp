#pragma once

#include "commands/command_table.hpp"

namespace fq::sidecar {

// portfolio_status: the status of every app at once, from the tool's configs or live from the
// stores.
void add_portfolio_commands(commands::CommandTable& table);

}  // namespace fq::sidecar
