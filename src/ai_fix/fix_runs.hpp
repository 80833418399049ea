#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ai_fix/git_queries.hpp"
#include "util/locked.hpp"

namespace fq::ai_fix {

// What undoing a finished run needs: the repository it ran in and what git listed after it.
struct AiFixRun {
  std::filesystem::path top;
  std::vector<GitChange> changes;
};

// Run id (the run's job name) to finished run, for the life of the process.
util::Locked<std::map<std::string, AiFixRun>>& ai_fix_runs();

// Takes the run out, so that it can be undone only once.
std::optional<AiFixRun> take_ai_fix_run(const std::string& run_id);

}  // namespace fq::ai_fix
