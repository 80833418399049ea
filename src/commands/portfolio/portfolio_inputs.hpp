#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "state/saved_state.hpp"

namespace fq::commands {

// Store-only apps beyond this many in one portfolio call are left out without a word.
inline constexpr std::size_t kMaxPortfolioStores = 300;
inline constexpr std::size_t kMaxPortfolioReads = 8;

// The folder ids of the whole-folder ignore entries ("project:" and the id). An entry for one
// store side ("project:<id>:ios") yields a text that is no id, so it hides no folder here.
std::vector<std::string> ignored_project_ids(const std::vector<std::string>& ignored);

// The app folders not ignored whose folder is still there, in saved order.
std::vector<state::Project> portfolio_projects(const std::vector<state::Project>& projects,
                                               const std::vector<std::string>& ignored_ids);

std::vector<std::string> project_paths(const std::vector<state::Project>& projects);
nlohmann::json paths_to_json(const std::vector<std::string>& paths);

// Live reads at once for the `parallel` setting: 1 to kMaxPortfolioReads.
std::size_t portfolio_permits(std::uint8_t parallel);

}  // namespace fq::commands
