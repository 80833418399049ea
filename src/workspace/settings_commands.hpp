#pragma once

#include <nlohmann/json.hpp>

#include "commands/app_state.hpp"
#include "commands/args.hpp"
#include "platform/caller.hpp"

namespace fq::workspace {

// `settings_set` (window "main", synchronous; argument `settings`): checks the values, replaces
// the saved settings whole and saves "state.json", then prunes the read cache by the new keep
// days. A changed channel raises `channel_switched`, also when the save then fails. Answers the
// settings now stored. Throws CommandError.
nlohmann::ordered_json settings_set(commands::AppState& state, const platform::Caller& caller,
                                    const commands::Args& args);

// `workspace_get` (window "main", synchronous; no argument): {"studios", "overrides",
// "settings"} from the saved state.
nlohmann::ordered_json workspace_get(commands::AppState& state, const platform::Caller& caller,
                                     const commands::Args& args);

}  // namespace fq::workspace
