/*
 * Turns a project id into its folder path. The path is copied out under the saved-state lock, so
 * the caller's text outlives later edits; an unknown id throws.
 */
#include "workspace/project_lookup.hpp"

#include <algorithm>

#include "commands/command_error.hpp"
#include "commands/guard.hpp"
#include "commands/list_edits.hpp"

namespace fq::workspace {

std::string project_path(commands::AppState& state, std::string_view id) {
  const auto saved = commands::lock_state(state);
  const Project* found = commands::find_by_id(saved->projects, id);
  if (!found) throw commands::command_error("unknown project");
  return found->path;
}

}  // namespace fq::workspace
