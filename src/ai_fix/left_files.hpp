#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ai_fix/git_queries.hpp"

namespace fq::ai_fix {

// A file of a run as the run left it: an undo puts it back only while it is still so, since
// the user's editor stays open while the assistant works and after.
struct LeftFile {
  GitChange change;
  std::string fingerprint;
  // Something else wrote the file too after the run's last write to it, while the run worked:
  // an undo would lose that work as well.
  bool changed_outside = false;
  // The run wrote it through a link in the repository: what it changed lies behind the link, where
  // no undo may follow.
  bool behind_link = false;
  bool operator==(const LeftFile&) const = default;
};

constexpr std::string_view kMissingFingerprint = "missing";

// What a repository-relative path holds, looked at without following links: a digest of a
// file's bytes, a link's target, or a mark for nothing there or anything else (a path that
// leaves the top folder, a folder, a file that cannot be read: never equal to a file's).
std::string content_fingerprint(const std::filesystem::path& top, std::string_view relative);

// The fingerprint a file holding these bytes has.
std::string bytes_fingerprint(std::string_view bytes);

// The changes with what each holds now.
std::vector<LeftFile> record_left_files(const std::filesystem::path& top,
                                        const std::vector<GitChange>& changes);

}  // namespace fq::ai_fix
