#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fq::util {

// Either nothing (success) or the text of what went wrong.
using ErrorText = std::optional<std::string>;

// Creates the folder and its missing parents; an existing folder is fine.
[[nodiscard]] ErrorText ensure_dir(const std::filesystem::path& folder);

// Creates or empties the file, writes the bytes and flushes them to the disk before returning,
// so a rename that follows can never publish an empty or half-written file after a power cut.
// Failures are the bare system error text.
[[nodiscard]] ErrorText write_file_synced(const std::filesystem::path& path, std::string_view bytes,
                                          mode_t mode = 0644);

// The temporary sibling that write_file_atomic writes first: the extension replaced by
// "tmp-" and the process id.
std::filesystem::path atomic_temp_path(const std::filesystem::path& target);

// Writes the bytes to the temporary sibling, flushes them to the disk and renames the file over
// the target, so the target is always either the old file or the whole new one. Secret files
// pass mode 0600.
[[nodiscard]] ErrorText write_file_atomic(const std::filesystem::path& target,
                                          std::string_view bytes, mode_t mode = 0644);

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
