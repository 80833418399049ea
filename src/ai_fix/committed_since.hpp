#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "util/or_error.hpp"

namespace fq::ai_fix {

// The commit HEAD names now; none in a repository without a commit yet.
std::optional<std::string> head_commit(const std::filesystem::path& top);

// Of the repository-relative paths, those whose entry in HEAD differs from their entry in the
// commit the run started from (none: the repository had no commit then): the user committed
// them since, and the last commit no longer holds what the run found.
util::OrError<std::set<std::string>> committed_since(const std::filesystem::path& top,
                                                     const std::optional<std::string>& base,
                                                     const std::vector<std::string>& paths);

}  // namespace fq::ai_fix
