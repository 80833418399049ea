#include "ai_fix/fix_run.hpp"

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "ai_fix/claude_lookup.hpp"
#include "ai_fix/clip_text.hpp"
#include "ai_fix/committed_since.hpp"
#include "ai_fix/fix_diff.hpp"
#include "ai_fix/folder_copy.hpp"
#include "ai_fix/line_channel.hpp"
#include "ai_fix/running_jobs.hpp"
#include "ai_fix/stream_progress.hpp"
#include "ai_fix/stream_writes.hpp"
#include "platform/caller.hpp"
#include "platform/child_process.hpp"
#include "util/utf8.hpp"
#include "util/white_space.hpp"

namespace fq::ai_fix {
namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::ordered_json;

constexpr std::size_t kShownPlainLines = 4;

// The run lists only the app folder's changes, so the page says what it cannot show.
constexpr std::string_view kScopeNote =
    "Only changes inside the app folder are listed and undone; edits elsewhere in the "
    "repository are not.";

bool is_claude_binary(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  return path.is_absolute() && (name == "claude" || name == "claude.exe" || name == "claude.cmd");
}

platform::ChildCommand assistant_command(const AiFixRequest& request) {
  platform::ChildCommand command{
      .program = request.claude,
      .args = {"-p", request.prompt, "--output-format", "stream-json", "--verbose",
               "--permission-mode", "acceptEdits", "--allowedTools", "Read,Edit,Write,Grep,Glob",
               "--disallowedTools",
               "Bash,WebFetch,WebSearch,Task,Agent,NotebookEdit,KillShell,BashOutput"},
      .working_dir = request.folder,
      .env = {},
      // Edits after the program's end would reach no run record and no undo.
      .dies_with_us = true,
  };
  const char* path = std::getenv("PATH");
  const auto dirs =
      claude_search_dirs(path ? std::optional<std::string>(path) : std::nullopt, find_home_dir());
  if (auto joined = join_search_path(dirs)) command.env.emplace_back("PATH", *joined);
  return command;
}

// Lines end at a line feed. A line that is not UTF-8 ends what is passed on, but the pipe is
// still read to its end so that the assistant never blocks on a full pipe.
void read_stdout_lines(platform::ChildOutput& output, LineChannel& channel) {
  bool passing = true;
  try {
    while (auto line = output.read_line()) {
      if (passing && !util::is_valid_utf8(*line)) passing = false;
      if (passing) channel.push(std::move(*line));
    }
  } catch (const platform::ShellError&) {
    // A broken pipe ends the output like its end.
  }
  channel.close();
}

std::string collect_stderr(platform::ChildOutput& output) {
  std::string bytes;
  try {
    while (auto chunk = output.read_chunk()) bytes += *chunk;
  } catch (const platform::ShellError&) {
    return {};
  }
  return util::to_utf8_lossy(bytes);
}

std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

long whole_seconds(Clock::duration elapsed) {
  return static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count());
}

// Each file the run finished writing, as it was just after: when it differs at the end,
// something else wrote it too.
using AfterWrites = std::map<std::string, std::string>;

// What the loop gathers from the assistant's output while it runs.
struct RunLog {
  std::filesystem::path folder;
  std::filesystem::path top;
  std::string summary;
  std::vector<std::string> plain_lines;
  StreamWrites writes;
  AfterWrites after_writes;
};

// A write in progress makes what was seen after the last one void; only its end tells again.
void take_write_news(const WriteNews& news, RunLog& log) {
  for (const std::string& named : news.started) {
    if (auto path = repository_path(named, log.folder, log.top)) log.after_writes.erase(path->path);
  }
  for (const std::string& named : news.finished) {
    if (auto path = repository_path(named, log.folder, log.top)) {
      log.after_writes.insert_or_assign(path->path, content_fingerprint(log.top, path->path));
    }
  }
}

void take_stream_text(const std::string& line, const std::string& text, RunLog& log,
                      const ProgressSink& progress) {
  if (is_result_line(line)) log.summary = text;
  progress(text);
}

void take_line(const std::string& line, RunLog& log, const ProgressSink& progress) {
  take_write_news(log.writes.take(line), log);
  if (auto text = progress_text_from_stream_json(line)) {
    take_stream_text(line, *text, log, progress);
    return;
  }
  const std::string_view trimmed = util::trim_white_space(line);
  if (trimmed.empty() || trimmed.front() == '{') return;
  std::string clipped = clip_text(line, 300);
  progress(clipped);
  log.plain_lines.push_back(std::move(clipped));
}

std::string summary_of(RunLog& log, const std::string& error_text) {
  if (!log.summary.empty()) return log.summary;
  for (const std::string& line : split_lines(error_text)) {
    std::string clipped = clip_text(line, 300);
    if (!clipped.empty()) log.plain_lines.push_back(std::move(clipped));
  }
  const std::size_t first =
      log.plain_lines.size() > kShownPlainLines ? log.plain_lines.size() - kShownPlainLines : 0;
  std::string summary;
  for (std::size_t i = first; i < log.plain_lines.size(); ++i) {
    if (i > first) summary += '\n';
    summary += log.plain_lines[i];
  }
  return summary;
}

int exit_code_of(const std::optional<platform::ExitStatus>& status) {
  return status && status->code ? *status->code : -1;
}

struct Watch {
  platform::ChildProcess& child;
  std::shared_ptr<std::atomic<bool>> cancel;
  const RunLimits& limits;
  const ProgressSink& progress;
};

// Runs until the assistant ends: passes its lines on, stops it when asked or at the time
// limit, and says it is still working after a silence.
AiFixOutcome watch(const Watch& run, LineChannel& channel, RunLog& log) {
  AiFixOutcome outcome;
  const Clock::time_point start = run.limits.now();
  Clock::time_point last_activity = start;
  std::optional<platform::ExitStatus> status;
  while (!status) {
    const auto line = channel.wait_for_line(run.limits.poll);
    const Clock::time_point now = run.limits.now();
    // Any line is a sign of life, also one that shows nothing.
    if (line) {
      last_activity = now;
      take_line(*line, log, run.progress);
    }
    if (run.cancel->load()) kill_process_tree(run.child.pid());
    if (!outcome.timed_out && now - start > run.limits.time_limit) {
      run.progress("timed out after " + std::to_string(whole_seconds(run.limits.time_limit)) +
                   " s: stopping it");
      kill_process_tree(run.child.pid());
      [[maybe_unused]] const auto ignored = run.child.kill();
      outcome.timed_out = true;
    }
    if (now - last_activity >= run.limits.silence) {
      last_activity = now;
      run.progress("still working (" + std::to_string(whole_seconds(now - start)) + " s)");
    }
    try {
      status = run.child.poll();
    } catch (const platform::ShellError&) {
      // The next pass asks again.
    }
  }
  outcome.code = exit_code_of(status);
  return outcome;
}

// What the assistant wrote before it ended counts as if it had been read while it ran: on a busy
// machine the reader may be far behind.
void drain(LineChannel& channel, RunLog& log, const ProgressSink& progress) {
  while (auto line = channel.drain_line()) take_line(*line, log, progress);
}

// The changes the run made itself; all of them when its output could not tell.
std::vector<GitChange> own_changes(const std::vector<GitChange>& changes,
                                   const StreamWrites& writes, const WrittenPaths& written) {
  if (!writes.told()) return changes;
  std::vector<GitChange> own;
  for (const GitChange& change : changes) {
    if (written.inside.contains(change.path) || written.behind_links.contains(change.path)) {
      own.push_back(change);
    }
  }
  return own;
}

struct AssistantEnd {
  AiFixOutcome outcome;
  StreamWrites writes;
  AfterWrites after_writes;
};

util::OrError<AssistantEnd> run_assistant(const AiFixRequest& request,
                                          const std::filesystem::path& top,
                                          const ProgressSink& progress, RunningJobs& running,
                                          const RunLimits& limits) {
  std::unique_ptr<platform::ChildProcess> child;
  try {
    child = platform::ChildProcess::start(assistant_command(request));
  } catch (const platform::ShellError& error) {
    return util::Failure{"could not start: " + std::string(error.what())};
  }
  // The assistant is told to ask nothing; its input is empty from the start.
  child->close_input();
  const RunningJob job{.pid = child->pid()};
  running.add(request.job, job);

  LineChannel channel;
  RunLog log;
  log.folder = request.folder;
  log.top = top;
  auto stdout_reader =
      std::async(std::launch::async, [&] { read_stdout_lines(child->output(), channel); });
  auto stderr_reader =
      std::async(std::launch::async, [&] { return collect_stderr(child->error_output()); });

  AiFixOutcome outcome = watch({*child, job.cancel, limits, progress}, channel, log);
  // Whatever the assistant left running in its group would keep the pipes open forever.
  kill_process_tree(child->pid());
  drain(channel, log, progress);
  stdout_reader.wait();
  const std::string error_text = stderr_reader.get();
  running.remove(request.job);

  outcome.summary = summary_of(log, error_text);
  outcome.cancelled = job.cancel->load();
  return AssistantEnd{outcome, std::move(log.writes), std::move(log.after_writes)};
}

// The app folder as a path from the top folder, "" for the top folder itself; none when it
// cannot be placed below it.
std::optional<std::string> app_folder_path(const std::filesystem::path& folder,
                                           const std::filesystem::path& top) {
  std::error_code error;
  const std::filesystem::path relative = std::filesystem::relative(folder, top, error);
  if (error || relative.empty() || *relative.begin() == "..") return std::nullopt;
  const std::string path = relative.lexically_normal().generic_string();
  return path == "." ? std::string() : path;
}

bool lies_in(const std::string& path, const std::string& folder) {
  return folder.empty() || path.starts_with(folder + "/");
}

std::set<std::string> paths_of(const std::vector<GitChange>& changes) {
  std::set<std::string> paths;
  for (const GitChange& change : changes) paths.insert(change.path);
  return paths;
}

// The app folder's own ".ferroquill", as it is before the run.
FolderCopy copy_tool_folder(const std::optional<std::string>& app,
                            const std::filesystem::path& top) {
  if (!app) return {};
  return FolderCopy::take(top, app->empty() ? ".ferroquill" : *app + "/.ferroquill");
}

bool unchanged_since_copy(const std::filesystem::path& top, const std::string& path,
                          const FolderCopy& copy) {
  if (!copy.knows(path)) return false;
  const CopiedFile* before = copy.before(path);
  const std::string was =
      before ? bytes_fingerprint(before->bytes) : std::string(kMissingFingerprint);
  return content_fingerprint(top, path) == was;
}

// The files the run wrote in the app folder that git ignores, and so never lists, like the rest
// of the folder's changes: those the copy from before the run shows unchanged are left out.
util::OrError<std::vector<GitChange>> ignored_changes(const WorktreeState& state,
                                                      const std::set<std::string>& written,
                                                      const std::optional<std::string>& app,
                                                      const FolderCopy& copy) {
  if (!app) return std::vector<GitChange>{};
  const std::set<std::string> listed = paths_of(state.changes);
  std::vector<std::string> unlisted;
  for (const std::string& path : written) {
    if (lies_in(path, *app) && !listed.contains(path)) unlisted.push_back(path);
  }
  const auto ignored = ignored_paths(state.top, unlisted);
  if (!ignored.ok()) return util::Failure{ignored.error()};
  std::vector<GitChange> changes;
  for (const std::string& path : ignored.value()) {
    if (!unchanged_since_copy(state.top, path, copy)) changes.push_back({path, "!!"});
  }
  return changes;
}

// What the run wrote in the app folder through a link in the repository, wherever it leads: no
// undo follows the link, yet it is the run's change. Git lists it by that name only when the
// link's own entry changed (a file the run replaced by a link); otherwise it is named as git
// names an ignored file that nothing can put back.
void add_writes_behind_links(std::vector<GitChange>& changes, const std::set<std::string>& behind,
                             const std::optional<std::string>& app) {
  if (!app) return;
  const std::set<std::string> listed = paths_of(changes);
  for (const std::string& path : behind) {
    if (lies_in(path, *app) && !listed.contains(path)) changes.push_back({path, "!!"});
  }
}

void mark_behind_links(std::vector<LeftFile>& left, const std::set<std::string>& behind) {
  for (LeftFile& file : left) file.behind_link = behind.contains(file.change.path);
}

void mark_changed_outside(std::vector<LeftFile>& left, const AfterWrites& after_writes) {
  for (LeftFile& file : left) {
    const auto seen = after_writes.find(file.change.path);
    file.changed_outside = seen != after_writes.end() && seen->second != file.fingerprint;
  }
}

}  // namespace

util::OrError<AiFixResult> run_ai_fix(const AiFixRequest& request, const ProgressSink& progress,
                                      FixRuns& runs, const RunLimits& limits) {
  const auto before = git_worktree_state(request.folder);
  if (!before.ok()) return util::Failure{before.error()};
  if (!before.value().changes.empty()) return AiFixResult{AiFixRefused{before.value().changes}};
  if (!is_claude_binary(request.claude)) return util::Failure{"not the claude binary"};
  const std::filesystem::path& top = before.value().top;
  std::optional<std::string> base = head_commit(top);
  const std::optional<std::string> app = app_folder_path(request.folder, top);
  FolderCopy copy = copy_tool_folder(app, top);

  auto ended = run_assistant(request, top, progress, runs.running, limits);
  if (!ended.ok()) return util::Failure{ended.error()};
  const AssistantEnd& end = ended.value();

  auto after = git_worktree_state(request.folder);
  if (!after.ok()) return util::Failure{after.error()};
  WorktreeState& state = after.value();
  const WrittenPaths written = end.writes.paths_in(request.folder, state.top);
  const auto ignored = ignored_changes(state, written.inside, app, copy);
  if (!ignored.ok()) return util::Failure{ignored.error()};
  state.changes.insert(state.changes.end(), ignored.value().begin(), ignored.value().end());
  add_writes_behind_links(state.changes, written.behind_links, app);
  std::vector<LeftFile> left =
      record_left_files(state.top, own_changes(state.changes, end.writes, written));
  mark_changed_outside(left, end.after_writes);
  mark_behind_links(left, written.behind_links);
  UndoFiles files = sort_undo_files(left, copy);
  AiFixDone done{.run_id = request.job,
                 .outcome = end.outcome,
                 .changes = state.changes,
                 .diff = build_fix_diff(state.top, state.changes, copy),
                 .undo_files = std::move(files.undoable),
                 .outside_files = std::move(files.outside),
                 .not_undoable = std::move(files.not_undoable)};
  RunReport report{request.project, request.finding, done.outcome, done.changes, done.diff};
  runs.finished.add(request.job, AiFixRun{request.folder,
                                          state.top,
                                          std::move(left),
                                          std::move(base),
                                          std::move(copy),
                                          {},
                                          std::move(report)});
  return AiFixResult{std::move(done)};
}

nlohmann::ordered_json result_to_json(const AiFixResult& result) {
  if (const auto* refused = std::get_if<AiFixRefused>(&result)) {
    return {{"dirty", changes_to_json(refused->dirty)}, {"refused", "dirty"}};
  }
  const auto& done = std::get<AiFixDone>(result);
  return {{"changes", changes_to_json(done.changes)},
          {"diff", done.diff},
          {"notUndoable", done.not_undoable},
          {"note", kScopeNote},
          {"outcome",
           {{"cancelled", done.outcome.cancelled},
            {"code", done.outcome.code},
            {"summary", done.outcome.summary},
            {"timed_out", done.outcome.timed_out}}},
          {"outsideFiles", done.outside_files},
          {"runId", done.run_id},
          {"undoFiles", done.undo_files}};
}

}  // namespace fq::ai_fix
