#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ai_fix/folder_copy.hpp"
#include "ai_fix/git_queries.hpp"
#include "ai_fix/left_files.hpp"
#include "ai_fix/running_jobs.hpp"
#include "util/locked.hpp"

namespace fq::ai_fix {

// What undoing a finished run needs: the app folder and the repository it ran in, the run's
// own files among what git listed after it, as the run left them, the commit the run started
// from (none: the repository had none yet) and the copy of what git does not track. An undo that
// stopped part way moved the files it had put back from `left` to `restored`.
struct AiFixRun {
  std::filesystem::path folder;
  std::filesystem::path top;
  std::vector<LeftFile> left;
  std::optional<std::string> base{};
  FolderCopy copy{};
  std::vector<std::string> restored{};
};

// Whether an undo can put the file back: it was not written through a link, and git knows what it
// was, or, for a file git ignores, the copy taken before the run does.
bool can_put_back(const LeftFile& file, const FolderCopy& copy);

// Run id (the run's job name) to finished run, each waiting for at most one undo.
class FinishedRuns {
 public:
  // A later run under the same id replaces the earlier one.
  void add(const std::string& run_id, AiFixRun run);
  // Takes the run out while an undo works on it, so that no other undo works on it meanwhile.
  std::optional<AiFixRun> take(const std::string& run_id);
  // Puts back a run whose undo failed, to be undone again; a later run under its id stays.
  void give_back(const std::string& run_id, AiFixRun run);

 private:
  util::Locked<std::map<std::string, AiFixRun>> runs_;
};

// The assistant runs of one program: those at work and those finished, kept for as long as the
// program lives.
struct FixRuns {
  RunningJobs running;
  FinishedRuns finished;
};

}  // namespace fq::ai_fix
