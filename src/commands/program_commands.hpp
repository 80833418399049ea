#pragma once

#include "commands/command_table.hpp"

namespace fq::commands {

// Every command of the program.
CommandTable program_commands();

}  // namespace fq::commands
