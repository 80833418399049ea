/*
 * Turns a project id into its folder path, returning a string of its own that stays valid once the
 * state lock is released.
 */
#include "commands/folders/project_lookup.hpp"

#include <algorithm>

#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/state_lock.hpp"
#include "util/list_edits.hpp"

namespace fq::commands {

std::string project_path(AppState& state, std::string_view id) {
  const auto saved = lock_state(state);
  const state::Project* found = util::find_by_id(saved->projects, id);
  if (!found) throw command_error("unknown project");
  return found->path;
}

}  // namespace fq::commands
