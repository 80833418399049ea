#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fq::ai_fix {

// HOME when set, else USERPROFILE when set, as they are.
std::optional<std::filesystem::path> find_home_dir();

// The folders the assistant is looked for in: PATH's parts in order, then the usual install
// folders of its installers that PATH does not already list.
std::vector<std::filesystem::path> claude_search_dirs(
    const std::optional<std::string>& path_value, const std::optional<std::filesystem::path>& home);

// PATH for the assistant's child: the folders joined with ":"; none when a folder holds ":",
// which no search path can carry.
std::optional<std::string> join_search_path(const std::vector<std::filesystem::path>& dirs);

// The first executable "claude" in the search folders. A relative PATH entry gives a relative
// path, which a run refuses.
std::optional<std::filesystem::path> find_claude();

}  // namespace fq::ai_fix
