/*
 * Undoes a finished run in two stages: it first decides for each file left whether to keep it and
 * why, and only then changes the folder. Files to undo fall into three groups: tracked ones go
 * back through one git checkout, ignored ones are written from the folder copy, created ones are
 * deleted. Each group or file put back moves at once from the run's left list to its restored
 * list, so a second call after a failure continues with the rest. The checks of paths, repository
 * and commits come before the first write, and a failure in them leaves the folder as it was.
 */
#include "ai_fix/fix_undo.hpp"

#include "ai_fix/committed_since.hpp"
#include "ai_fix/contained_path.hpp"
#include "util/file_io.hpp"
#include "util/os_error.hpp"

namespace fq::ai_fix {
namespace {

// "!!" is git's status for an ignored file, which no commit holds, so its old content can come
// only from the copy.
bool is_ignored(const LeftFile& file) {
  return file.change.status == "!!";
}

// A file git never tracked and the run brought into being: the copy knows nothing was there.
bool is_created(const LeftFile& file, const FolderCopy& copy) {
  if (is_ignored(file)) return copy.knows(file.change.path) && !copy.before(file.change.path);
  return file.change.status == "A" || file.change.status == "??";
}

// A link the run created is removed itself; what it points at is never touched.
util::ErrorText delete_created(const std::filesystem::path& top, const std::string& relative) {
  const auto entry = contained_entry(top, relative);
  // A missing entry, or one that is neither a file nor a link, is left alone without a failure, so
  // the caller still counts the path as put back.
  if (!entry || (entry->kind != EntryKind::file && entry->kind != EntryKind::link)) {
    return std::nullopt;
  }
  std::error_code error;
  std::filesystem::remove(entry->path, error);
  if (error) return relative + ": " + util::os_error_text(error);
  return std::nullopt;
}

// Writes the copy back in place of what the run left, never through a link.
util::ErrorText put_back_copy(const std::filesystem::path& top, const std::string& relative,
                              const CopiedFile& copied) {
  const auto entry = contained_entry(top, relative);
  if (!entry) return relative + ": it now lies behind a link";
  if (auto failure = util::write_file_atomic(entry->path, copied.bytes, copied.mode)) {
    return relative + ": " + *failure;
  }
  return std::nullopt;
}

// The folder may have been moved or made part of another repository since the run.
util::ErrorText check_same_repository(const AiFixRun& run) {
  const auto now = git_worktree_state(run.folder);
  if (!now.ok()) return now.error();
  std::error_code error;
  // On an error equivalent returns false, so a folder that can't be looked up stops the undo too.
  if (!std::filesystem::equivalent(now.value().top, run.top, error)) {
    return "the app folder is no longer in the repository the run changed: nothing was undone";
  }
  return std::nullopt;
}

// The files an undo handles, by how, and those it keeps.
struct UndoPlan {
  std::vector<std::string> tracked;
  std::vector<std::string> copied;
  std::vector<std::string> created;
  std::vector<KeptFile> kept;
};

// The order decides which reason is told: a file both committed and edited since is reported as
// committed. A path in confirmed lifts only the outside reason; it never allows overwriting a file
// that changed after the run.
std::optional<KeptWhy> reason_to_keep(const AiFixRun& run, const LeftFile& file,
                                      const std::set<std::string>& committed,
                                      const std::set<std::string>& confirmed) {
  const std::string& path = file.change.path;
  if (committed.contains(path)) return KeptWhy::committed;
  if (!can_put_back(file, run.copy)) return KeptWhy::not_undoable;
  // The fingerprint is taken anew from the disk and compared with the one stored when the run
  // ended, so an edit made in between shows as a difference.
  const std::string now = content_fingerprint(run.top, path);
  // A created file the user removed since is as the undo would leave it.
  const bool gone_already = is_created(file, run.copy) && now == kMissingFingerprint;
  if (now != file.fingerprint && !gone_already) return KeptWhy::changed_after;
  if (file.changed_outside && !confirmed.contains(path)) return KeptWhy::outside;
  return std::nullopt;
}

util::OrError<UndoPlan> plan_undo(const AiFixRun& run, const std::set<std::string>& confirmed) {
  std::vector<std::string> paths;
  for (const LeftFile& file : run.left) paths.push_back(file.change.path);
  // One question covers all the paths, and if it fails no plan is made, since a file committed
  // since could not be told from the others.
  const auto committed = committed_since(run.top, run.base, paths);
  if (!committed.ok()) return util::Failure{committed.error()};
  UndoPlan plan;
  for (const LeftFile& file : run.left) {
    const std::string& path = file.change.path;
    if (auto why = reason_to_keep(run, file, committed.value(), confirmed)) {
      plan.kept.push_back({path, *why});
    } else if (is_created(file, run.copy)) {
      plan.created.push_back(path);
    } else {
      (is_ignored(file) ? plan.copied : plan.tracked).push_back(path);
    }
  }
  return plan;
}

// The paths leave the files still to undo for those put back.
void mark_put_back(AiFixRun& run, const std::vector<std::string>& paths) {
  const std::set<std::string> done(paths.begin(), paths.end());
  // Erasing here keeps a path from being handled again by a later undo of the same run.
  std::erase_if(run.left,
                [&done](const LeftFile& file) { return done.contains(file.change.path); });
  run.restored.insert(run.restored.end(), paths.begin(), paths.end());
}

std::string_view why_text(KeptWhy why) {
  switch (why) {
    case KeptWhy::changed_after:
      return "changedAfter";
    case KeptWhy::committed:
      return "committed";
    case KeptWhy::not_undoable:
      return "notUndoable";
    case KeptWhy::outside:
      return "outside";
  }
  return "changedAfter";
}

}  // namespace

util::OrError<UndoneFiles> undo_ai_fix(AiFixRun& run, const std::set<std::string>& confirmed) {
  // Every path is checked before any file is touched, because later steps join them to the top
  // folder to write and delete there.
  for (const LeftFile& file : run.left) {
    if (!stays_inside_top(file.change.path)) {
      return util::Failure{"git listed a path that leads out of the repository, " +
                           file.change.path + ": nothing was undone"};
    }
  }
  // Nothing is left when an earlier undo finished the work or the run changed nothing, so git need
  // not be asked.
  if (run.left.empty()) return UndoneFiles{run.restored, {}};
  if (auto moved = check_same_repository(run)) return util::Failure{*moved};
  auto planned = plan_undo(run, confirmed);
  if (!planned.ok()) return util::Failure{planned.error()};
  UndoPlan& plan = planned.value();
  // With no paths after "--", checkout would name no file to restore, so the call is left out. The
  // one call covers all tracked files, and they are marked only once it succeeded.
  if (!plan.tracked.empty()) {
    std::vector<std::string> args{"checkout", "HEAD", "--"};
    args.insert(args.end(), plan.tracked.begin(), plan.tracked.end());
    const auto restored = run_git(run.top, args);
    if (!restored.ok()) return util::Failure{restored.error()};
    mark_put_back(run, plan.tracked);
  }
  for (const std::string& path : plan.copied) {
    // before can't return null here: plan_undo lists a path as copied only if the copy knows it
    // and is_created was false, which for an ignored file means the copy holds it.
    if (auto failure = put_back_copy(run.top, path, *run.copy.before(path))) {
      return util::Failure{*failure};
    }
    mark_put_back(run, {path});
  }
  for (const std::string& path : plan.created) {
    if (auto failure = delete_created(run.top, path)) return util::Failure{*failure};
    mark_put_back(run, {path});
  }
  return UndoneFiles{run.restored, std::move(plan.kept)};
}

nlohmann::ordered_json undone_to_json(const UndoneFiles& undone) {
  auto kept = nlohmann::ordered_json::array();
  for (const KeptFile& file : undone.kept) {
    kept.push_back({{"path", file.path}, {"why", why_text(file.why)}});
  }
  return {{"restored", undone.restored}, {"kept", std::move(kept)}};
}

}  // namespace fq::ai_fix
