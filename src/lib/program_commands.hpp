#pragma once

#include "commands/command_table.hpp"

namespace fq::lib {

// Every command of the program, each module adding its own.
commands::CommandTable program_commands();

}  // namespace fq::lib
