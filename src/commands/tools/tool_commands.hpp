#pragma once

#include "commands/command_table.hpp"

namespace fq::commands {

// The commands of the tool downloads.
nlohmann::ordered_json tools_info(AppState& state, const platform::Caller& caller);

}  // namespace fq::commands
