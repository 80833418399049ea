#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "util/files.hpp"

namespace fq::util {

// A whole file's bytes, or the errno of the first failure (ENOENT: there is no such file).
struct FileBytes {
  std::optional<std::string> bytes;
  int error_number = 0;
};
FileBytes read_whole_file(const std::filesystem::path& path);

// Copies a file to a name that must not exist yet: an existing target is never replaced, even
// by a racing writer, and a copy that fails half-way is removed. Bare system error text.
[[nodiscard]] ErrorText copy_file_exclusive(const std::filesystem::path& from,
                                            const std::filesystem::path& to);

// Renames a file to a name that must not exist yet; an existing target fails with EEXIST's text
// instead of being replaced. Bare system error text.
[[nodiscard]] ErrorText rename_exclusive(const std::filesystem::path& from,
                                         const std::filesystem::path& to);

}  // namespace fq::util
