/*
 * Turns the error text save_state may return into a thrown CommandError, so command handlers need
 * no error branch of their own.
 */
#include "workspace/save_state_or_fail.hpp"

#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "workspace/save_state.hpp"

namespace fq::workspace {

void save_state_or_fail(const commands::AppState& state, const SavedState& saved) {
  if (auto error = save_state(state.data_dir, saved)) throw commands::command_error(*error);
}

}  // namespace fq::workspace
