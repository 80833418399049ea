#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ai_fix/fix_prompt.hpp"
#include "ai_fix/folder_copy.hpp"
#include "ai_fix/git_queries.hpp"
#include "ai_fix/left_files.hpp"
#include "ai_fix/running_jobs.hpp"
#include "util/locked.hpp"

namespace fq::ai_fix {

struct AiFixOutcome {
  int code = 0;  // -1 when a signal ended the assistant
  bool timed_out = false;
  bool cancelled = false;
  std::string summary;
};

// What the page was told of a finished run: a page loaded anew while the run waits for its undo
// offers it again from this, on the card of its finding in its app folder.
struct RunReport {
  std::string project;  // the app folder's id in the saved state
  AiFinding finding;
  AiFixOutcome outcome;
  std::vector<GitChange> changes;
  std::string diff;
};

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
  RunReport report{};
};

// Whether an undo can put the file back: it was not written through a link, and git knows what it
// was, or, for a file git ignores, the copy taken before the run does.
bool can_put_back(const LeftFile& file, const FolderCopy& copy);

// The files still left of a run, by what an undo can do with them.
struct UndoFiles {
  // Those an undo puts back while they stay as the run left them.
  std::vector<std::string> undoable;
  // Of those, the files something else also changed while the run worked.
  std::vector<std::string> outside;
  // Those git does not track and no copy can put back.
  std::vector<std::string> not_undoable;
};

UndoFiles sort_undo_files(const std::vector<LeftFile>& left, const FolderCopy& copy);

// Run id (the run's job name) to finished run, each waiting for at most one undo.
class FinishedRuns {
 public:
  // A later run under the same id replaces the earlier one.
  void add(const std::string& run_id, AiFixRun run);
  // Takes the run out while an undo works on it, so that no other undo works on it meanwhile.
  std::optional<AiFixRun> take(const std::string& run_id);
  // Puts back a run whose undo failed, to be undone again; a later run under its id stays.
  void give_back(const std::string& run_id, AiFixRun run);
  // Shows `see` each run waiting for its undo, by id; none is added or taken meanwhile.
  void for_each(const std::function<void(const std::string&, const AiFixRun&)>& see);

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
