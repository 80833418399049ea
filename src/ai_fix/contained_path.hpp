#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace fq::ai_fix {

// What a repository-relative path names inside the top folder, looked at without following
// links: the assistant may have made any part of it a link that leads out of the repository.
enum class EntryKind { missing, file, link, other };

struct ContainedEntry {
  std::filesystem::path path;  // top joined with the relative path
  EntryKind kind = EntryKind::missing;
};

// None when the joined path leaves the top folder, or when one of its folders is a link.
std::optional<ContainedEntry> contained_entry(const std::filesystem::path& top,
                                              std::string_view relative);

}  // namespace fq::ai_fix
