/*
 * Sorts the files a run left by whether an undo can reverse them, and keeps finished runs in a
 * locked map, from which take moves a run out and to which give_back returns it.
 */
#include "ai_fix/fix_runs.hpp"

namespace fq::ai_fix {

bool can_put_back(const LeftFile& file, const FolderCopy& copy) {
  if (file.behind_link) return false;
  // The copy also knows a path where nothing was before, so an ignored file the run created counts
  // too: the undo deletes it.
  return file.change.status != "!!" || copy.knows(file.change.path);
}

UndoFiles sort_undo_files(const std::vector<LeftFile>& left, const FolderCopy& copy) {
  UndoFiles files;
  for (const LeftFile& file : left) {
    const std::string& path = file.change.path;
    const bool undoable = can_put_back(file, copy);
    (undoable ? files.undoable : files.not_undoable).push_back(path);
    if (undoable && file.changed_outside) files.outside.push_back(path);
  }
  return files;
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
  // Unlike insert_or_assign in add, try_emplace leaves an entry already under the id alone.
  runs_.lock()->try_emplace(run_id, std::move(run));
}

void FinishedRuns::for_each(const std::function<void(const std::string&, const AiFixRun&)>& see) {
  const auto runs = runs_.lock();
  for (const auto& [run_id, run] : *runs) see(run_id, run);
}

}  // namespace fq::ai_fix
