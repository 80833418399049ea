#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fq::util {

// Either nothing (success) or the text of what went wrong.
using ErrorText = std::optional<std::string>;

// Creates the folder and its missing parents; an existing folder is fine.
[[nodiscard]] ErrorText ensure_dir(const std::filesystem::path& folder);

// Why a file step failed.
struct FileFailure {
  std::filesystem::path path;  // the file or folder that could not be made or opened; empty
                               // when writing a file we made failed
  int error_number = 0;
};

// Creates the folder and every missing parent with mode 0700, each made with that mode rather
// than changed afterwards, so no other user can open them even for a moment; existing folders
// stay as they are.
[[nodiscard]] std::optional<FileFailure> create_private_dirs(const std::filesystem::path& folder);

// create_private_dirs with the failure as text naming the folder.
[[nodiscard]] ErrorText ensure_private_dir(const std::filesystem::path& folder);

// The mode a new file of the user gets from their umask (0666 less the umask), read without
// changing the umask, which is shared by every thread.
mode_t usual_file_mode();

// Writes the bytes to a new temporary sibling, flushes them to the disk and renames the file
// over the target, so the target is always either the old file or the whole new one; the target
// gets exactly MODE. The sibling has a random name and is created exclusively, without following
// links, relative to the folder opened once, so nobody who can write to the folder can plant a
// file or a link there for us to write through, nor swap the folder between the steps. A target
// that is a link is replaced by the file, never written through. A failed write removes its
// temporary file.
[[nodiscard]] std::optional<FileFailure> replace_file(const std::filesystem::path& target,
                                                      std::string_view bytes, mode_t mode);

// Removes the temporary files that replace_file left beside `target` when the program was
// killed between writing one and its rename: regular files of the folder named as its temporary
// siblings are, nothing else (links and folders of that name stay). For the start, before
// anything writes the target. Answers how many went.
std::size_t remove_unfinished_replacements(const std::filesystem::path& target);

// remove_unfinished_replacements for every target directly in the folder: for a folder only
// this program and its tool write to, whose file names are the user's.
std::size_t remove_unfinished_replacements_in(const std::filesystem::path& folder);

// The same for the targets whose names `ours` accepts: for a folder the user writes to as well,
// where a file named like a temporary sibling may be one of theirs.
std::size_t remove_unfinished_replacements_in(const std::filesystem::path& folder,
                                              const std::function<bool(std::string_view)>& ours);

// replace_file with the failure as text, naming its path where there is one.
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

// Copies a file to a name that must not exist yet, mode 0600: an existing target is never
// replaced, even by a racing writer, and a copy that fails half-way is removed. Bare system
// error text.
[[nodiscard]] ErrorText copy_file_exclusive(const std::filesystem::path& from,
                                            const std::filesystem::path& to);

// Renames a file to a name that must not exist yet; an existing target fails with EEXIST's text
// instead of being replaced. Bare system error text.
[[nodiscard]] ErrorText rename_exclusive(const std::filesystem::path& from,
                                         const std::filesystem::path& to);

}  // namespace fq::util
