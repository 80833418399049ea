#pragma once

#include "commands/command_table.hpp"

namespace fq::workspace {

// `app_reset` (window "main", asynchronous, no arguments): after the user's confirmation the
// program's own data starts afresh (the saved state from its defaults, an empty read cache),
// and accounts and app folders come back from the files shared with the command-line tool,
// which are left as they are. Answers true, or false when the user declines.
void add_app_reset_command(commands::CommandTable& table);

}  // namespace fq::workspace
