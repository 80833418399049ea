/*
 * Checks a path in two stages: first by its text, to see that it does not climb out of the top
 * folder, then on disk, one part at a time from the top. The walk stops at the first part that
 * settles the answer.
 */
#include "ai_fix/contained_path.hpp"

#include <algorithm>

namespace fq::ai_fix {
namespace {

bool lies_inside(const std::filesystem::path& top, const std::filesystem::path& joined) {
  const std::filesystem::path base = top.lexically_normal();
  const std::filesystem::path normal = joined.lexically_normal();
  auto inner = normal.begin();
  for (auto part = base.begin(); part != base.end(); ++part, ++inner) {
    if (part->empty()) continue;  // the empty last part of a top given with a final "/"
    // Whole parts are compared, so under "/repo" the path "../repo-old/a" fails at "repo-old"
    // although the names begin alike.
    if (inner == normal.end() || *inner != *part) return false;
  }
  return inner != normal.end();
}

EntryKind kind_of(const std::filesystem::file_status& status) {
  switch (status.type()) {
    case std::filesystem::file_type::not_found:
      return EntryKind::missing;
    case std::filesystem::file_type::regular:
      return EntryKind::file;
    case std::filesystem::file_type::symlink:
      return EntryKind::link;
    default:
      return EntryKind::other;
  }
}

}  // namespace

std::optional<ContainedEntry> contained_entry(const std::filesystem::path& top,
                                              std::string_view relative) {
  const std::filesystem::path joined = top / std::filesystem::path(relative);
  if (!lies_inside(top, joined)) return std::nullopt;
  const std::filesystem::path inner = std::filesystem::path(relative).lexically_normal();
  std::filesystem::path walked = top;
  std::error_code error;
  for (auto part = inner.begin(); part != inner.end(); ++part) {
    if (part->empty() || *part == ".") continue;
    walked /= *part;
    // Describes a link itself, not its target. Through `error` a failure does not throw; it gives
    // a type that ends as `other` for the last part and as none for a folder.
    const auto status = std::filesystem::symlink_status(walked, error);
    // In "a/" an empty part follows "a", yet "a" is the last real one.
    const bool last = std::next(part) == inner.end() ||
                      std::all_of(std::next(part), inner.end(),
                                  [](const auto& rest) { return rest.empty() || rest == "."; });
    if (last) return ContainedEntry{joined, kind_of(status)};
    // Nothing can exist below a missing folder, so the whole path is missing.
    if (status.type() == std::filesystem::file_type::not_found) {
      return ContainedEntry{joined, EntryKind::missing};
    }
    if (status.type() != std::filesystem::file_type::directory) return std::nullopt;
  }
  // Reached when the path names no part, as "." or "a/..": that is the top folder itself.
  return ContainedEntry{joined, EntryKind::other};
}

}  // namespace fq::ai_fix
