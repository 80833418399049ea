#pragma once

#include "commands/command_table.hpp"

namespace fq::commands {

// The studio commands. `studio_save` creates a studio (no id) or renames and recolours the one
// with the id, and saves; a failed save is reported and leaves the studios as they were, as for
// every record.
CommandWork studio_save(const Args& args);
CommandWork studio_remove(const Args& args);
CommandWork studio_logo(const Args& args);

}  // namespace fq::commands
