/*
 * Prepares, runs and undoes an assistant's fix for one finding. Each command reads its arguments
 * at once and returns a closure that holds copies of them and does the work later with the
 * AppState. The slow steps, the git check, the run and the undo, go to the runtime's blocking
 * pool, and the closure waits for their result. Results that report a failure become a
 * CommandError, except the git state of the preflight, which is part of the answer. Undo finds its
 * run by id in state.ai_fix_runs.finished, part of the same shared state that ai_fix_run passes to
 * the run.
 */
#include "commands/fixes/fix_commands.hpp"

#include <set>

#include "ai_fix/claude_lookup.hpp"
#include "ai_fix/fix_run.hpp"
#include "ai_fix/fix_undo.hpp"
#include "ai_fix/run_records.hpp"
#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/fixes/finding_argument.hpp"
#include "commands/folders/project_lookup.hpp"
#include "commands/job_id.hpp"
#include "commands/record_argument.hpp"
#include "config/window_labels.hpp"

namespace fq::commands {
namespace {

using nlohmann::ordered_json;

ai_fix::AiFinding finding_argument(const Args& args) {
  return args.record("finding", read_record_argument<ai_fix::AiFinding, read_finding>);
}

// A finding that yields no prompt ends the command with the builder's own text, in the preflight
// as well as in the run.
std::string prompt_or_fail(const ai_fix::AiFinding& finding) {
  auto prompt = ai_fix::build_ai_fix_prompt(finding);
  if (!prompt.ok()) throw command_error(prompt.error());
  return std::move(prompt.value());
}

// A lost progress line loses nothing the answer does not carry.
ai_fix::ProgressSink progress_to_main_window(AppState& state, const std::string& job) {
  // The job is copied into the sink and sent with each line, so the page can tell which run a line
  // belongs to. The state is held by reference and must outlive the sink.
  return [&state, job](const std::string& line) {
    try {
      state.shell->emit_to(std::string(config::kMainWindow), "ai-fix",
                           {{"job", job}, {"line", line}});
    } catch (const platform::ShellError&) {
    }
  };
}

}  // namespace

CommandWork ai_fix_info(const Args& args) {
  const std::string project_id = args.text("projectId");
  const ai_fix::AiFinding finding = finding_argument(args);
  return [=](AppState& state, const platform::Caller&) -> ordered_json {
    // The prompt comes first, so an unusable finding fails before the folder is looked up or git
    // is asked.
    std::string prompt = prompt_or_fail(finding);
    const std::string folder = project_path(state, project_id);
    const bool claude = ai_fix::find_claude().has_value();
    // A git failure does not fail the preflight: "git" is then false, "gitError" holds the text
    // and "dirty" is an empty list. An empty "dirty" therefore means no changes only while "git"
    // is true.
    const auto git =
        state.runtime.spawn_blocking([folder] { return ai_fix::git_worktree_state(folder); }).get();
    return {
        {"claude", claude},
        {"dirty", git.ok() ? ai_fix::changes_to_json(git.value().changes) : ordered_json::array()},
        {"git", git.ok()},
        {"gitError", git.ok() ? ordered_json(nullptr) : ordered_json(git.error())},
        {"prompt", std::move(prompt)}};
  };
}

CommandWork ai_fix_run(const Args& args) {
  const std::string project_id = args.text("projectId");
  const ai_fix::AiFinding finding = finding_argument(args);
  const std::string job = args.text("job");
  return [=](AppState& state, const platform::Caller&) -> ordered_json {
    // The id must have 1 to 64 bytes and pass check_job_name. This comes before anything is built
    // from it, since it goes into the run's record and its progress lines.
    if (job.empty() || job.size() > 64 || !check_job_name(job)) throw command_error("bad job id");
    // The three empty members are filled in below, and each of those steps can still end the
    // command before the run starts.
    ai_fix::AiFixRequest request{.job = job,
                                 .folder = {},
                                 .claude = {},
                                 .prompt = {},
                                 .project = project_id,
                                 .finding = finding};
    request.prompt = prompt_or_fail(finding);
    request.folder = project_path(state, project_id);
    const auto claude = ai_fix::find_claude();
    if (!claude) throw command_error("Claude Code (claude) was not found on PATH");
    request.claude = *claude;
    // The task may capture this frame by reference because get() keeps the frame alive until the
    // task has ended.
    const auto result =
        state.runtime
            .spawn_blocking([&] {
              // The record is a local of the task, so it exists before run_ai_fix begins and is
              // destroyed when the task leaves this scope, also by an exception.
              const ai_fix::RunRecord record(state.data_dir, job, request.folder);
              return ai_fix::run_ai_fix(request, progress_to_main_window(state, job),
                                        state.ai_fix_runs, state.ai_fix_limits);
            })
            .get();
    if (!result.ok()) throw command_error(result.error());
    return ai_fix::result_to_json(result.value());
  };
}

CommandWork ai_fix_undo(const Args& args) {
  const std::string run_id = args.text("runId");
  const auto named = args.optional_texts("confirmed").value_or(std::vector<std::string>{});
  // A missing "confirmed" gives an empty set, and a name sent twice counts once.
  const std::set<std::string> confirmed(named.begin(), named.end());
  return [=](AppState& state, const platform::Caller&) -> ordered_json {
    // The run is taken out of the finished ones for the time of the undo, so a second request with
    // the same id ends at the next line instead of undoing it in parallel.
    auto run = state.ai_fix_runs.finished.take(run_id);
    if (!run) throw command_error("no such AI fix run");
    const auto undone =
        state.runtime
            .spawn_blocking([&run, &confirmed] { return ai_fix::undo_ai_fix(*run, confirmed); })
            .get();
    if (undone.ok()) return ai_fix::undone_to_json(undone.value());
    // Only the program holds the copy that puts the ignored files back: the run waits for the
    // next try, and the page learns what this one put back before it stopped.
    nlohmann::json put_back = nullptr;
    if (!run->restored.empty()) put_back = {{"restored", run->restored}};
    // put_back has to be filled before this line, because the run is moved away here.
    state.ai_fix_runs.finished.give_back(run_id, std::move(*run));
    throw CommandError(undone.error(), -1, std::move(put_back));
  };
}

}  // namespace fq::commands
