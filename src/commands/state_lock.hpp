#pragma once

#include "state/saved_state.hpp"
#include "util/locked.hpp"

namespace fq::commands {

struct AppState;

// The saved state held for a command's read-change-save; released when the guard ends.
util::Locked<state::SavedState>::Guard lock_state(AppState& state);

}  // namespace fq::commands
