#pragma once

#include "commands/command_table.hpp"

namespace fq::workspace {

// The app-folder commands of the main window that need no command-line tool: `projects_list`,
// `project_remove`, `project_set_accounts`, `project_reveal`.
void add_project_commands(commands::CommandTable& table);

}  // namespace fq::workspace
