#pragma once

#include "commands/command_table.hpp"

namespace fq::sidecar {

// The app-folder commands that go through the command-line tool, each from a folder dialog:
// `project_init`, `project_import_fastlane`, `project_add`, `project_locate`.
void add_app_folder_commands(commands::CommandTable& table);

}  // namespace fq::sidecar
