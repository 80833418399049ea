/*
 * Prepares the input of a portfolio read: which project ids are ignored, which projects remain,
 * their paths, and how many reads may run at once.
 */
#include "commands/portfolio/portfolio_inputs.hpp"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace fq::commands {

namespace {
constexpr std::string_view kProjectPrefix = "project:";
}  // namespace

std::vector<std::string> ignored_project_ids(const std::vector<std::string>& ignored) {
  std::vector<std::string> ids;
  for (const std::string& entry : ignored) {
    // "project:a1" gives "a1", but "project:a1:ios" gives "a1:ios", so a mark on one store side
    // does not drop project "a1" itself.
    if (entry.starts_with(kProjectPrefix)) ids.push_back(entry.substr(kProjectPrefix.size()));
  }
  return ids;
}

std::vector<state::Project> portfolio_projects(const std::vector<state::Project>& projects,
                                               const std::vector<std::string>& ignored_ids) {
  std::vector<state::Project> kept;
  for (const state::Project& project : projects) {
    if (std::find(ignored_ids.begin(), ignored_ids.end(), project.id) != ignored_ids.end()) {
      continue;
    }
    std::error_code error;
    // With the error argument, a missing or unreadable folder gives false instead of throwing, so
    // that project is left out and the others are kept.
    if (std::filesystem::is_directory(project.path, error)) kept.push_back(project);
  }
  return kept;
}

std::vector<std::string> project_paths(const std::vector<state::Project>& projects) {
  std::vector<std::string> paths;
  paths.reserve(projects.size());
  for (const state::Project& project : projects) paths.push_back(project.path);
  return paths;
}

nlohmann::json paths_to_json(const std::vector<std::string>& paths) {
  return nlohmann::json(paths);
}

std::size_t portfolio_permits(std::uint8_t parallel) {
  // A setting of 0 becomes 1, so at least one read can proceed.
  return std::clamp<std::size_t>(parallel, 1, kMaxPortfolioReads);
}

}  // namespace fq::commands
