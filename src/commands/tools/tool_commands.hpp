#pragma once

#include "commands/command_table.hpp"

namespace fq::commands {

// The commands of the tool downloads.
nlohmann::ordered_json tools_info(AppState& state, const platform::Caller& caller);
CommandWork tools_install(const Args& args);
CommandWork tools_uninstall(const Args& args);

}  // namespace fq::commands
