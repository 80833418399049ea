#include "workspace/project_lookup.hpp"

#include <algorithm>

#include "commands/command_error.hpp"
#include "commands/guard.hpp"

namespace fq::workspace {

std::string project_path(commands::AppState& state, std::string_view id) {
  const auto saved = commands::lock_state(state);
  const auto found = std::find_if(saved->projects.begin(), saved->projects.end(),
                                  [&](const Project& project) { return project.id == id; });
  if (found == saved->projects.end()) throw commands::command_error("unknown project");
  return found->path;
}

}  // namespace fq::workspace
