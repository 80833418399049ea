#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "ai_fix/fix_runs.hpp"
#include "ai_fix/git_queries.hpp"
#include "util/or_error.hpp"

namespace fq::ai_fix {

// The clock of a run. Tests shorten them, or move the time by hand; the program uses the
// defaults.
struct RunLimits {
  std::chrono::milliseconds poll{200};
  std::chrono::milliseconds time_limit{std::chrono::seconds(600)};
  std::chrono::milliseconds silence{std::chrono::seconds(15)};
  // Where the run reads the time for its time limit and its silences.
  std::function<std::chrono::steady_clock::time_point()> now = std::chrono::steady_clock::now;
};

struct AiFixRequest {
  std::string job;
  std::filesystem::path folder;  // the app folder, the assistant's working folder
  std::filesystem::path claude;
  std::string prompt;
  // Kept with the finished run for a page loaded anew: the folder's id and the finding.
  std::string project{};
  AiFinding finding{};
};

// The folder had uncommitted changes; nothing was started.
struct AiFixRefused {
  std::vector<GitChange> dirty;
};

struct AiFixDone {
  std::string run_id;
  AiFixOutcome outcome;
  std::vector<GitChange> changes;
  std::string diff;
  // The paths of the changes the run made itself, which an undo puts back while they stay as
  // the run left them.
  std::vector<std::string> undo_files;
  // Of those, the files something else also changed while the run worked.
  std::vector<std::string> outside_files;
  // Changes the run made that git does not track and no copy can put back.
  std::vector<std::string> not_undoable;
};

using AiFixResult = std::variant<AiFixRefused, AiFixDone>;

// Receives each progress line of a run; must not throw.
using ProgressSink = std::function<void(const std::string& line)>;

// Lets the assistant fix the finding of the prompt in a clean git working tree: the run is in
// `runs.running` while the assistant works, then in `runs.finished` for an undo. The assistant's
// own failures are outcomes, not errors.
util::OrError<AiFixResult> run_ai_fix(const AiFixRequest& request, const ProgressSink& progress,
                                      FixRuns& runs, const RunLimits& limits = {});

nlohmann::ordered_json result_to_json(const AiFixResult& result);

}  // namespace fq::ai_fix
