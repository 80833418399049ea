#pragma once

#include <optional>
#include <string>

#include "commands/app_state.hpp"
#include "commands/command_table.hpp"
#include "platform/caller.hpp"
#include "workspace/saved_state.hpp"

namespace fq::workspace {

// Creates a studio (no id) or renames and recolours the one with the id, and saves. A failed
// save is reported while the change stays in memory, as for every record. Throws CommandError.
Studio save_studio(commands::AppState& state, const platform::Caller& caller,
                   const std::optional<std::string>& id, const std::string& name,
                   const std::string& color);

// The studio commands of the main window: `studio_save`, `studio_remove`, `studio_logo`.
void add_studio_commands(commands::CommandTable& table);

}  // namespace fq::workspace
