#include "ai_fix/fix_runs.hpp"

namespace fq::ai_fix {

bool can_put_back(const LeftFile& file, const FolderCopy& copy) {
  if (file.behind_link) return false;
  return file.change.status != "!!" || copy.knows(file.change.path);
}

void FinishedRuns::add(const std::string& run_id, AiFixRun run) {
  runs_.lock()->insert_or_assign(run_id, std::move(run));
}

std::optional<AiFixRun> FinishedRuns::take(const std::string& run_id) {
  const auto runs = runs_.lock();
  const auto found = runs->find(run_id);
  if (found == runs->end()) return std::nullopt;
  AiFixRun run = std::move(found->second);
  runs->erase(found);
  return run;
}

void FinishedRuns::give_back(const std::string& run_id, AiFixRun run) {
  runs_.lock()->try_emplace(run_id, std::move(run));
}

}  // namespace fq::ai_fix
