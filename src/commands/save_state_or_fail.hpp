#pragma once

#include "state/saved_state.hpp"

namespace fq::commands {

struct AppState;

// `save_state` for command bodies: a failed save throws CommandError with its text. The change
// stays in memory, so the next save of any kind writes it; the caller holds the saved-state lock.
void save_state_or_fail(const AppState& state, const state::SavedState& saved);

}  // namespace fq::commands
