#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "ai_fix/folder_copy.hpp"
#include "ai_fix/git_queries.hpp"

namespace fq::ai_fix {

constexpr std::size_t kDiffLimit = 200'000;

// The diff of a run's changes: git's diff of the tracked files against the last commit, then
// every created file as an addition, and each ignored file the copy from before the run knows
// as a whole, its old lines removed and its new ones added. Longer than `limit` bytes, it is cut
// to whole characters below the limit and marked "... (cut)".
std::string build_fix_diff(const std::filesystem::path& top, const std::vector<GitChange>& changes,
                           const FolderCopy& copy = FolderCopy(), std::size_t limit = kDiffLimit);

// Cuts before the last character that starts before byte `limit`; a text within the limit
// stays whole.
std::string cut_diff(std::string diff, std::size_t limit = kDiffLimit);

}  // namespace fq::ai_fix
