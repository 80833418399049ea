#pragma once

#include "commands/command_table.hpp"

namespace fq::sidecar {

// write_with_confirm: the main page's one way to change store records or app folders through
// the tool. Dry run first, the user's OK in a dialog next, and only then the real call with a
// confirm token over exactly what the user saw.
void add_confirmed_write_commands(commands::CommandTable& table);

}  // namespace fq::sidecar
