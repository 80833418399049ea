#pragma once

#include "commands/command_table.hpp"

namespace fq::workspace {

// The store-account commands of the main window: `account_add_apple`, `account_add_play`,
// `account_check`, `account_update`, `account_set_play_developer`, `accounts_list`,
// `account_remove`.
void add_account_commands(commands::CommandTable& table);

}  // namespace fq::workspace
