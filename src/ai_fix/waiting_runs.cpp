/*
 * Turns the runs held in FinishedRuns into one JSON array, adding an object for each run inside
 * the for_each callback. An object joins the project and finding from the run's report, the run's
 * answer as result_to_json writes it, and the files already restored. The ordered JSON type keeps
 * the keys in the order they are written here.
 */
#include "ai_fix/waiting_runs.hpp"

#include "ai_fix/fix_run.hpp"

namespace fq::ai_fix {
namespace {

using nlohmann::ordered_json;

// The finding in the form the page handed it over.
ordered_json finding_to_json(const AiFinding& finding) {
  auto evidence = ordered_json::array();
  for (const Evidence& place : finding.evidence) {
    ordered_json entry = {{"file", place.file}, {"line", place.line}};
    // A place without a text gets no "text" key at all, rather than one that holds null.
    if (place.text) entry["text"] = *place.text;
    evidence.push_back(std::move(entry));
  }
  return {{"rule", finding.rule},
          {"guideline", finding.guideline},
          {"store", finding.store},
          {"title", finding.title},
          {"fix", finding.fix},
          {"skill", finding.skill},
          {"evidence", std::move(evidence)}};
}

ordered_json waiting_run_to_json(const std::string& run_id, const AiFixRun& run) {
  // The three file lists are worked out from run.left and run.copy at each call, while outcome,
  // changes and diff are taken from the report as they stand.
  UndoFiles files = sort_undo_files(run.left, run.copy);
  const AiFixDone done{.run_id = run_id,
                       .outcome = run.report.outcome,
                       .changes = run.report.changes,
                       .diff = run.report.diff,
                       .undo_files = std::move(files.undoable),
                       .outside_files = std::move(files.outside),
                       .not_undoable = std::move(files.not_undoable)};
  return {{"projectId", run.report.project},
          {"finding", finding_to_json(run.report.finding)},
          {"run", result_to_json(done)},
          {"putBack", run.restored}};
}

}  // namespace

ordered_json waiting_runs_to_json(FinishedRuns& runs) {
  auto list = ordered_json::array();
  runs.for_each([&list](const std::string& run_id, const AiFixRun& run) {
    list.push_back(waiting_run_to_json(run_id, run));
  });
  return list;
}

}  // namespace fq::ai_fix
