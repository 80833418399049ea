/*
 * Saves the record passed in, taking only the folder from the AppState, and turns a returned error
 * into a throw.
 */
#include "commands/save_state_or_fail.hpp"

#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "state/save_state.hpp"

namespace fq::commands {

void save_state_or_fail(const AppState& state, const state::SavedState& saved) {
  if (auto error = state::save_state(state.data_dir, saved)) throw command_error(*error);
}

}  // namespace fq::commands
