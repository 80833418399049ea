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

}  // namespace

util::OrError<std::vector<std::string>> undo_ai_fix(const AiFixRun& run) {
  std::vector<std::string> tracked;
  std::vector<std::string> created;
  for (const GitChange& change : run.changes) {
    if (!is_safe_relative_path(change.path)) continue;
    (is_created(change) ? created : tracked).push_back(change.path);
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
