#pragma once

#include <filesystem>
#include <string_view>

#include "util/file_io.hpp"

namespace fq::credentials {

// Key material is for the user alone: folders that hold it are made 0700 and its files 0600,
// each created with that mode rather than changed afterwards, so no other user can ever open
// them, not even for a moment.

// Creates the folder and every missing parent with mode 0700; existing folders stay as they
// are. The error names the folder.
[[nodiscard]] util::ErrorText ensure_private_dir(const std::filesystem::path& folder);

// write_file_atomic with mode 0600.
[[nodiscard]] util::ErrorText write_private_file(const std::filesystem::path& path,
                                                 std::string_view bytes);

}  // namespace fq::credentials
