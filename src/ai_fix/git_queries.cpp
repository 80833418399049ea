/*
 * Runs git as a child process and turns what it prints into changes, ignored paths and the
 * repository's top folder. The queries go through run_git, which gives back the output or a
 * failure with git's own message. Status is asked for with -z, so names arrive unquoted and
 * separated by NUL; nul_fields splits them and parse_porcelain_status reads the entries. The two
 * path checks at the end look only at the text of a path, not at the disk.
 */
#include "ai_fix/git_queries.hpp"

#include <future>
#include <optional>

#include "platform/caller.hpp"
#include "platform/child_process.hpp"
#include "util/utf8.hpp"
#include "util/white_space.hpp"

namespace fq::ai_fix {
namespace {

constexpr std::string_view kNoRepository =
    "the app folder is not in a git repository: Undo needs git";

// The folder itself or one below it, both with their links resolved as git resolves them.
bool holds(const std::filesystem::path& top, const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::path real_top = std::filesystem::canonical(top, error);
  if (error) return false;
  const std::filesystem::path real_folder = std::filesystem::canonical(folder, error);
  if (error) return false;
  auto inner = real_folder.begin();
  // Whole parts are compared, so "/work" holds "/work/app" but not "/work2". If the folder runs
  // out of parts first, it lies above the top and is refused.
  for (const auto& part : real_top) {
    if (part.empty()) continue;
    if (inner == real_folder.end() || *inner != part) return false;
    ++inner;
  }
  return true;
}

std::string read_all(platform::ChildOutput& output) {
  std::string bytes;
  try {
    while (auto chunk = output.read_chunk()) bytes += *chunk;
  } catch (const platform::ShellError&) {
    // What was read before the failure is all git said.
  }
  return bytes;
}

bool is_rename_or_copy(char status) {
  return status == 'R' || status == 'C';
}

}  // namespace

std::string_view without_line_end(std::string_view printed) {
  // Only one line end is cut, the one git adds, so a folder whose own name ends in a line end
  // keeps it.
  if (printed.ends_with('\n')) printed.remove_suffix(1);
  return printed;
}

util::OrError<std::string> run_git(const std::filesystem::path& folder,
                                   const std::vector<std::string>& args) {
  // Paths are file names, never patterns: a folder named "app[12]" must not also match "app1".
  std::vector<std::string> git_args{"--literal-pathspecs"};
  git_args.insert(git_args.end(), args.begin(), args.end());
  platform::ChildCommand command{
      .program = "git", .args = std::move(git_args), .working_dir = folder, .env = {}};
  std::unique_ptr<platform::ChildProcess> git;
  try {
    git = platform::ChildProcess::start(command);
  } catch (const platform::ShellError& error) {
    return util::Failure{"git: " + std::string(error.what())};
  }
  // A git command that reads its input then meets the end at once instead of waiting for it.
  git->close_input();
  // Both pipes are read at once: git may fill one while we wait on the other.
  auto error_text = std::async(std::launch::async, [&] { return read_all(git->error_output()); });
  const std::string output = read_all(git->output());
  // Waiting for the reader here means both pipes are drained before the exit status is asked for,
  // and the thread is done with the process object.
  const std::string error = error_text.get();
  const platform::ExitStatus status = git->wait();
  // Text on the error pipe alone is no failure; the exit code decides. A failed checkout reads
  // "git checkout: " and then git's trimmed message.
  if (status.code != 0) {
    const std::string first = args.empty() ? std::string() : args.front();
    return util::Failure{"git " + first + ": " +
                         std::string(util::trim_white_space(util::to_utf8_lossy(error)))};
  }
  return util::to_utf8_lossy(output);
}

std::vector<std::string_view> nul_fields(std::string_view output) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (start < output.size()) {
    std::size_t end = output.find('\0', start);
    // A last field without its NUL still counts, while a NUL at the very end adds no empty field:
    // "a\0b\0" gives "a" and "b".
    if (end == std::string_view::npos) end = output.size();
    fields.push_back(output.substr(start, end - start));
    start = end + 1;
  }
  return fields;
}

// An entry is two status letters, a space and the path. For a rename git prints the old path as a
// field of its own after the new one: "R  new.txt\0old.txt\0" gives one change, new.txt with
// status "R", and old.txt is skipped.
std::vector<GitChange> parse_porcelain_status(std::string_view output) {
  std::vector<GitChange> changes;
  bool skip_source = false;
  for (const std::string_view field : nul_fields(output)) {
    if (skip_source && !field.empty()) {
      skip_source = false;
      continue;
    }
    // Three characters or fewer leave no room for a path after the letters and the space.
    if (field.size() <= 3) continue;
    const std::string_view letters = field.substr(0, 2);
    std::string status;
    if (letters == "??" || letters == "!!") {
      status = std::string(letters);
    } else {
      const std::string_view trimmed = util::trim_white_space(letters);
      // The staged letter wins where both are set: "AM" becomes "A", while " M", changed only in
      // the working tree, becomes "M".
      status = std::string(trimmed.substr(0, 1));
    }
    changes.push_back({std::string(field.substr(3)), status});
    skip_source = is_rename_or_copy(letters[0]);
  }
  return changes;
}

util::OrError<WorktreeState> git_worktree_state(const std::filesystem::path& folder) {
  const auto printed = run_git(folder, {"rev-parse", "--show-toplevel"});
  if (!printed.ok()) return util::Failure{std::string(kNoRepository)};
  const std::filesystem::path top(std::string(without_line_end(printed.value())));
  // Every later path is joined to this folder: one that does not hold the app folder would
  // show and undo another repository's work.
  if (!holds(top, folder)) {
    return util::Failure{"git names the folder \"" + top.string() +
                         "\" as the repository, but it does not hold the app folder: nothing is "
                         "read or undone there"};
  }
  // The "." limits the list to the app folder, yet the porcelain format prints paths from the top
  // folder, so they can be joined to top.
  const auto status =
      run_git(folder, {"status", "--porcelain", "-z", "--untracked-files=all", "--", "."});
  if (!status.ok()) return util::Failure{status.error()};
  return WorktreeState{top, parse_porcelain_status(status.value())};
}

util::OrError<std::vector<std::string>> ignored_paths(const std::filesystem::path& top,
                                                      const std::vector<std::string>& paths) {
  std::vector<std::string> ignored;
  // Without a path after "--", git would list the whole repository.
  if (paths.empty()) return ignored;
  // Each ignored file by itself, also inside an ignored folder.
  std::vector<std::string> args{
      "status", "--porcelain", "-z", "--ignored=traditional", "--untracked-files=all", "--"};
  args.insert(args.end(), paths.begin(), paths.end());
  const auto status = run_git(top, args);
  if (!status.ok()) return util::Failure{status.error()};
  // The same listing also holds tracked and untracked changes among the paths; only ignored
  // entries are wanted.
  for (GitChange& change : parse_porcelain_status(status.value())) {
    if (change.status == "!!") ignored.push_back(std::move(change.path));
  }
  return ignored;
}

bool is_safe_relative_path(std::string_view path) {
  if (path.empty() || path.size() > 1000) return false;
  // A leading "-" could be read as an option by a command, and a leading slash of either kind
  // makes the path absolute.
  if (path.front() == '-' || path.front() == '/' || path.front() == '\\') return false;
  if (path.find(':') != std::string_view::npos) return false;
  if (util::has_control_character(path)) return false;
  std::size_t start = 0;
  // Both slashes separate parts here, so "a\..\b" is refused as "a/../b" is, while "a..b" passes
  // because only a whole part ".." counts. The step past the end, to size + 1, ends the loop.
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

// Looser than is_safe_relative_path, as it judges names that git listed: a colon, a backslash or a
// leading "-" may be part of a real file name. Only "/" separates parts, and an absolute path or a
// part ".." is refused.
bool stays_inside_top(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

nlohmann::ordered_json changes_to_json(const std::vector<GitChange>& changes) {
  // Starting from an array makes an empty list print as [] and not as null.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const GitChange& change : changes) {
    list.push_back({{"path", change.path}, {"status", change.status}});
  }
  return list;
}

}  // namespace fq::ai_fix
