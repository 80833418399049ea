#pragma once

#include "commands/command_table.hpp"

namespace fq::commands {

// The commands of the application core: `app_info`, `export_save`, `log_webview`,
// `open_external`.
void add_core_commands(CommandTable& table);

}  // namespace fq::commands
