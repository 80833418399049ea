#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "state/saved_state.hpp"
#include "util/file_io.hpp"

namespace fq::credentials {

// The file a path leads to after every link is followed, when that is an existing regular file
// inside the credentials folder (itself resolved the same way); none otherwise. Only such files
// are ever moved.
std::optional<std::filesystem::path> key_file_inside(const std::filesystem::path& credentials_dir,
                                                     const std::filesystem::path& path);

// Takes one store's key out of a profile when its account is removed: the key file moves into
// ".removed/<name>-<stamp>" (only a file inside the credentials folder; a path elsewhere is left
// alone), the store's members leave the profile, and a profile left without any key moves
// there as well, its empty key folder removed. Nothing already in the removal folder is ever
// replaced. Stops at the first error; what was moved stays moved.
[[nodiscard]] util::ErrorText remove_profile_key(
    const std::filesystem::path& credentials_dir,
    const std::optional<std::filesystem::path>& home_dir, std::string_view name,
    state::AccountKind kind, std::string_view stamp);

}  // namespace fq::credentials
