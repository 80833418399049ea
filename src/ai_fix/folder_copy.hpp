#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace fq::ai_fix {

// A file as a copy holds it.
struct CopiedFile {
  std::string bytes;
  mode_t mode = 0644;
};

// What a folder of the repository held before a run, for the files git cannot put back: the app
// folder's ".ferroquill" holds what the checks read and is usually git-ignored. Only a small
// folder is copied; a larger one, or one reached through a link, is not copied at all.
class FolderCopy {
 public:
  struct Limits {
    std::size_t bytes = 4 * 1024 * 1024;
    std::size_t entries = 1000;
  };

  FolderCopy() = default;

  // `folder`: the folder's path from the top folder, "/" between parts.
  static FolderCopy take(const std::filesystem::path& top, const std::string& folder,
                         const Limits& limits);
  static FolderCopy take(const std::filesystem::path& top, const std::string& folder) {
    return take(top, folder, Limits{});
  }

  // Whether the copy tells what the repository-relative path held before: a file or nothing.
  bool knows(std::string_view path) const;
  // The file that was there; none when there was no file there.
  const CopiedFile* before(std::string_view path) const;

 private:
  std::optional<std::string> prefix_;  // the copied folder and "/"; none: nothing was copied
  std::map<std::string, CopiedFile, std::less<>> files_;
  // Entries neither a file nor a folder, such as links: what lies at or below them is unknown.
  std::set<std::string, std::less<>> others_;
};

}  // namespace fq::ai_fix
