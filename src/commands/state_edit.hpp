#pragma once

#include "state/saved_state.hpp"
#include "util/locked.hpp"

namespace fq::commands {

struct AppState;

// A command's change to the saved state, made on a copy while the saved-state lock is held.
// `save` writes the copy to "state.json" and only then puts it in effect. A failed write throws
// its CommandError and, like a command that throws before it saves, leaves the record as it was:
// what the page is told did not save is neither in effect nor written by a later save.
class StateEdit {
 public:
  explicit StateEdit(AppState& state);

  state::SavedState& operator*() { return draft_; }
  state::SavedState* operator->() { return &draft_; }

  // Throws CommandError with the system's text when "state.json" cannot be written. The copy
  // stays readable afterwards, equal to the record now in effect.
  void save();

 private:
  AppState& state_;
  util::Locked<state::SavedState>::Guard saved_;
  state::SavedState draft_;
};

}  // namespace fq::commands
