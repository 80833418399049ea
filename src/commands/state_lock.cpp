/*
 * Lets callers lock the saved state without needing the full definition of AppState.
 */
#include "commands/state_lock.hpp"

#include "commands/app_state.hpp"

namespace fq::commands {

util::Locked<state::SavedState>::Guard lock_state(AppState& state) {
  return state.saved_state.lock();
}

}  // namespace fq::commands
