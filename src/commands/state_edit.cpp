/*
 * Locks the saved state, edits a copy of it and puts the copy in effect only after the write
 * succeeded.
 */
#include "commands/state_edit.hpp"

#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "state/save_state.hpp"

namespace fq::commands {

// The members are initialised in declaration order, so the lock is held before the copy is made
// through it.
StateEdit::StateEdit(AppState& state)
    : state_(state), saved_(state.saved_state.lock()), draft_(*saved_) {}

void StateEdit::save() {
  if (auto error = state::save_state(state_.data_dir, draft_)) throw command_error(*error);
  *saved_ = draft_;
}

}  // namespace fq::commands
