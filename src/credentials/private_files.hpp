#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "util/file_io.hpp"

namespace fq::credentials {

// Key material is for the user alone: folders that hold it are made 0700
// (util::ensure_private_dir) and its files 0600.

// write_file_atomic with mode 0600.
[[nodiscard]] util::ErrorText write_private_file(const std::filesystem::path& path,
                                                 std::string_view bytes);

// Removes what killed write_private_file calls left in the credential folder: beside the
// profiles and in each profile's key folder (links are not followed). Answers how many went.
std::size_t remove_unfinished_private_files(const std::filesystem::path& credentials_dir);

}  // namespace fq::credentials
