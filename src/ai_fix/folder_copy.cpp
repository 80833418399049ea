/*
 * Reads a small folder into memory so that it can later be told what each path in it held, with
 * bytes and mode. take records the folder whole or returns a copy without a prefix, for which
 * knows is false everywhere; a partial copy would make a skipped file look as if it had not
 * existed. Ask knows first: a null from before means "nothing was there" only when knows is true.
 */
#include "ai_fix/folder_copy.hpp"

#include "ai_fix/contained_path.hpp"
#include "util/file_io.hpp"

namespace fq::ai_fix {
namespace {

namespace fs = std::filesystem;

bool is_at_or_below(std::string_view path, std::string_view folder) {
  // The "/" check keeps names with a common start apart: "a/link/x" lies below "a/link", "a/link2"
  // does not.
  return path == folder ||
         (path.starts_with(folder) && path.size() > folder.size() && path[folder.size()] == '/');
}

mode_t mode_of(const fs::file_status& status) {
  return static_cast<mode_t>(status.permissions() & fs::perms::mask);
}

}  // namespace

FolderCopy FolderCopy::take(const fs::path& top, const std::string& folder, const Limits& limits) {
  const auto entry = contained_entry(top, folder);
  if (!entry || (entry->kind != EntryKind::missing && entry->kind != EntryKind::other)) return {};
  FolderCopy copy;
  copy.prefix_ = folder + "/";
  // A missing folder still gets its prefix, so everything found below it later is known to be new.
  if (entry->kind == EntryKind::missing) return copy;
  std::error_code error;
  if (!fs::is_directory(fs::symlink_status(entry->path, error))) return {};
  std::size_t bytes_left = limits.bytes;
  std::size_t entries = 0;
  // Links to folders are not followed: what lies behind them is recorded as unknown.
  for (fs::recursive_directory_iterator walk(entry->path, error), end; !error && walk != end;
       walk.increment(error)) {
    if (++entries > limits.entries) return {};
    const fs::file_status status = walk->symlink_status(error);
    if (error) return {};
    const std::string path =
        *copy.prefix_ + walk->path().lexically_relative(entry->path).generic_string();
    if (fs::is_directory(status)) continue;
    if (!fs::is_regular_file(status)) {
      copy.others_.insert(path);
      continue;
    }
    const util::FileBytes read =
        util::read_bounded_file(walk->path(), bytes_left, util::Links::refuse);
    if (!read.bytes) return {};
    // The byte limit is for the folder as a whole: of 4 MiB, a first file of 1 MiB leaves 3 MiB
    // for the rest.
    bytes_left -= read.bytes->size();
    copy.files_.emplace(path, CopiedFile{*read.bytes, mode_of(status)});
  }
  if (error) return {};
  return copy;
}

bool FolderCopy::knows(std::string_view path) const {
  if (!prefix_ || !path.starts_with(*prefix_)) return false;
  for (const std::string& other : others_) {
    if (is_at_or_below(path, other)) return false;
  }
  return true;
}

const CopiedFile* FolderCopy::before(std::string_view path) const {
  const auto found = files_.find(path);
  return found == files_.end() ? nullptr : &found->second;
}

}  // namespace fq::ai_fix
