#pragma once

#include <filesystem>
#include <string_view>

#include "util/file_io.hpp"

namespace fq::credentials {

// Key material is for the user alone: folders that hold it are made 0700
// (util::ensure_private_dir) and its files 0600.

// write_file_atomic with mode 0600.
[[nodiscard]] util::ErrorText write_private_file(const std::filesystem::path& path,
                                                 std::string_view bytes);

}  // namespace fq::credentials
