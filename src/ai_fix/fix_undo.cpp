#include "ai_fix/fix_undo.hpp"

#include "ai_fix/contained_path.hpp"
#include "util/file_io.hpp"
#include "util/os_error.hpp"

namespace fq::ai_fix {
namespace {

bool is_created(const GitChange& change) {
  return change.status == "A" || change.status == "??";
}

// A link the run created is removed itself; what it points at is never touched.
util::ErrorText delete_created(const std::filesystem::path& top, const std::string& relative) {
  const auto entry = contained_entry(top, relative);
  if (!entry || (entry->kind != EntryKind::file && entry->kind != EntryKind::link)) {
    return std::nullopt;
  }
  std::error_code error;
  std::filesystem::remove(entry->path, error);
  if (error) return relative + ": " + util::os_error_text(error);
  return std::nullopt;
}

// The folder may have been moved or made part of another repository since the run.
util::ErrorText check_same_repository(const AiFixRun& run) {
  const auto now = git_worktree_state(run.folder);
  if (!now.ok()) return now.error();
  std::error_code error;
  if (!std::filesystem::equivalent(now.value().top, run.top, error)) {
    return "the app folder is no longer in the repository the run changed: nothing was undone";
  }
  return std::nullopt;
}

}  // namespace

util::OrError<std::vector<std::string>> undo_ai_fix(const AiFixRun& run) {
  std::vector<std::string> tracked;
  std::vector<std::string> created;
  for (const LeftFile& file : run.left) {
    if (!stays_inside_top(file.change.path)) {
      return util::Failure{"git listed a path that leads out of the repository, " +
                           file.change.path + ": nothing was undone"};
    }
  }
  if (run.left.empty()) return tracked;
  if (auto moved = check_same_repository(run)) return util::Failure{*moved};
  for (const LeftFile& file : run.left) {
    const std::string now = content_fingerprint(run.top, file.change.path);
    // A created file the user removed since is as the undo would leave it.
    const bool gone_already = is_created(file.change) && now == kMissingFingerprint;
    if (now != file.fingerprint && !gone_already) continue;
    (is_created(file.change) ? created : tracked).push_back(file.change.path);
  }
  if (!tracked.empty()) {
    std::vector<std::string> args{"checkout", "HEAD", "--"};
    args.insert(args.end(), tracked.begin(), tracked.end());
    const auto restored = run_git(run.top, args);
    if (!restored.ok()) return util::Failure{restored.error()};
  }
  for (const std::string& path : created) {
    if (auto failure = delete_created(run.top, path)) return util::Failure{*failure};
  }
  tracked.insert(tracked.end(), created.begin(), created.end());
  return tracked;
}

}  // namespace fq::ai_fix
