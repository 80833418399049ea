#pragma once

#include <nlohmann/json.hpp>

#include "commands/app_state.hpp"
#include "commands/args.hpp"
#include "platform/caller.hpp"

namespace fq::registry {

// `overrides_set` (window "main", synchronous; argument `overrides`): checks the record's form,
// replaces the saved overrides whole and saves "state.json", then, still under the saved-state
// lock, writes the hide marks into the app-folder registry (a failure there is only logged).
// Answers the overrides now stored. Throws CommandError.
nlohmann::ordered_json overrides_set(commands::AppState& state, const platform::Caller& caller,
                                     const commands::Args& args);

}  // namespace fq::registry
