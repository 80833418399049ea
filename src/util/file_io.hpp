#pragma once

#include <sys/types.h>

#include <cstddef>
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

// Whether the last part of a path may be a link: files shared with the command-line tool or
// named by the user may be links; the program's own files never are.
enum class Links { follow, refuse };

// A file's bytes, or why they were not read. `error_number` is the system's errno (ENOENT: there
// is no such file), or 0 when the file was refused for its kind or size; `error` says why either
// way, ready for a message.
struct FileBytes {
  std::optional<std::string> bytes;
  int error_number = 0;
  std::string error;
  bool too_large = false;
};

// Reads a regular file of at most `max_bytes`. The file is opened without blocking, so a FIFO
// or a device in its place is refused at once instead of hanging or filling memory, and at most
// one byte over the limit is read, so a file that grows after its size was taken is still
// refused.
FileBytes read_bounded_file(const std::filesystem::path& path, std::size_t max_bytes,
                            Links links = Links::follow);

// Copies a file to a name that must not exist yet: an existing target is never replaced, even
// by a racing writer, and a copy that fails half-way is removed. Bare system error text.
[[nodiscard]] ErrorText copy_file_exclusive(const std::filesystem::path& from,
                                            const std::filesystem::path& to);

// Renames a file to a name that must not exist yet; an existing target fails with EEXIST's text
// instead of being replaced. Bare system error text.
[[nodiscard]] ErrorText rename_exclusive(const std::filesystem::path& from,
                                         const std::filesystem::path& to);

}  // namespace fq::util
