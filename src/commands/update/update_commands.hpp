#pragma once

#include "commands/command_table.hpp"

namespace fq::commands {

// The update commands of the settings screen: what the channel offers, and installing it
// after the user agreed.
nlohmann::ordered_json update_check(AppState& state, const platform::Caller& caller);
CommandWork update_install(const Args& args);

}  // namespace fq::commands
