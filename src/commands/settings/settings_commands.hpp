#pragma once

#include "commands/command_table.hpp"

namespace fq::commands {

// `settings_set` (argument `settings`): checks the values, replaces the saved settings whole and
// saves "state.json", then prunes the read cache by the new keep days. A changed channel raises
// `channel_switched`, also when the save then fails. Answers the settings now stored.
CommandWork settings_set(const Args& args);

// `overrides_set` (argument `overrides`): checks the record's form, replaces the saved
// overrides whole and saves "state.json", then, still under the saved-state lock, writes the
// hide marks into the app-folder registry (a failure there is only logged). Answers the
// overrides now stored.
CommandWork overrides_set(const Args& args);

}  // namespace fq::commands
