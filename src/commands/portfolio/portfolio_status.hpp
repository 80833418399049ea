#pragma once

#include "commands/command_table.hpp"

namespace fq::commands {

// `portfolio_status`: the status of every listed app folder (and, for a live read, the named
// store-only apps), from the tool.
CommandWork portfolio_status(const Args& args);

}  // namespace fq::commands
