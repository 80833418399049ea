#pragma once

#include <functional>
#include <nlohmann/json.hpp>

namespace fq::commands {

struct AppState;

// Asks the user, in the warning dialog "Reset saved state?" with the buttons "Reset and keep a
// backup" and "Cancel", whether to reset. Runs on the blocking pool and is awaited with no lock
// held. True when confirmed; throws when the dialog cannot be shown.
using ConfirmStateReset = std::function<bool()>;

// The work of `state_reset`, the way out when the main page cannot start. After the user's
// confirmation it moves "state.json" aside to "state.json.reset-<stamp>.bak" and starts again from
// the default record. Answers null when not confirmed, else the backup's path as the user sees it
// ("" when there was no file). Throws CommandError.
nlohmann::json state_reset(AppState& state, const ConfirmStateReset& confirm);

}  // namespace fq::commands
