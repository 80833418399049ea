#pragma once

#include "commands/command_table.hpp"

namespace fq::workspace {

// The store apps each account sees, read live through the command-line tool's "apps.list"
// (`store_apps_refresh`) or from the read cache (`store_apps_cached`). The cache keeps the
// tool's answer as it came; both answers add the registry's store apps of the account anew.
void add_store_app_commands(commands::CommandTable& table);

}  // namespace fq::workspace
