#include "util/file_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include "util/ascii.hpp"
#include "util/os_error.hpp"
#include "util/random.hpp"
#include "util/size_text.hpp"
#include "util/unique_fd.hpp"

namespace fq::util {

namespace {

// The errno of the first failure, or 0.
int write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Gives the open file its mode and bytes and flushes them to the disk; the errno of the first
// failure, or 0.
int fill_synced(int fd, std::string_view bytes, mode_t mode) {
  if (::fchmod(fd, mode) != 0) return errno;
  if (const int error = write_all(fd, bytes)) return error;
  return ::fsync(fd) == 0 ? 0 : errno;
}

std::string temp_name_prefix(const std::filesystem::path& target) {
  return "." + target.filename().string() + ".tmp-";
}

// A hidden name no other user can guess ahead of us.
std::string random_temp_name(const std::filesystem::path& target) {
  return temp_name_prefix(target) + random_hex_id();
}

bool is_random_hex_id(std::string_view text) {
  return text.size() == random_hex_id().size() && is_lower_hex(text);
}

}  // namespace

ErrorText ensure_dir(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return file_error_text(folder, error);
  return std::nullopt;
}

std::optional<FileFailure> create_private_dirs(const std::filesystem::path& folder) {
  // The missing folders, deepest first.
  std::vector<std::filesystem::path> missing;
  for (std::filesystem::path at = folder; !at.empty(); at = at.parent_path()) {
    struct stat info {};
    if (::stat(at.c_str(), &info) == 0) {
      if (!S_ISDIR(info.st_mode)) return FileFailure{folder, ENOTDIR};
      break;
    }
    if (errno != ENOENT) return FileFailure{folder, errno};
    missing.push_back(at);
    if (at == at.parent_path()) break;
  }
  for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
    // Another writer may have made it meanwhile; that folder is as good.
    if (::mkdir(at->c_str(), 0700) != 0 && errno != EEXIST) return FileFailure{folder, errno};
  }
  return std::nullopt;
}

ErrorText ensure_private_dir(const std::filesystem::path& folder) {
  if (auto failure = create_private_dirs(folder)) {
    return file_error_text(failure->path, failure->error_number);
  }
  return std::nullopt;
}

mode_t usual_file_mode() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("Umask:")) {
      return static_cast<mode_t>(0666 & ~std::stoul(line.substr(6), nullptr, 8));
    }
  }
  return 0644;
}

std::optional<FileFailure> replace_file(const std::filesystem::path& target, std::string_view bytes,
                                        mode_t mode) {
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  const UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) return FileFailure{folder, errno};
  const std::string temp = random_temp_name(target);
  UniqueFd file(::openat(dir.get(), temp.c_str(),
                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!file.valid()) return FileFailure{folder / temp, errno};
  std::optional<FileFailure> failure;
  if (const int error = fill_synced(file.get(), bytes, mode)) {
    failure = FileFailure{{}, error};
  } else if (file.close() != 0) {
    failure = FileFailure{{}, errno};
  } else if (::renameat(dir.get(), temp.c_str(), dir.get(), target.filename().c_str()) != 0) {
    failure = FileFailure{target, errno};
  }
  if (failure) {
    ::unlinkat(dir.get(), temp.c_str(), 0);
    return failure;
  }
  // The rename itself lives in the folder: flushed too, or a power cut may undo it.
  ::fsync(dir.get());
  return std::nullopt;
}

namespace {

// Removes the regular files directly in the folder whose names the test accepts; links and
// folders stay. Answers how many went.
template <class NameTest>
std::size_t remove_own_files_named(const std::filesystem::path& folder, const NameTest& accepts) {
  std::size_t removed = 0;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (!accepts(entry->path().filename().string())) continue;
    std::error_code kind_error;
    if (!entry->is_regular_file(kind_error) || entry->is_symlink(kind_error)) continue;
    std::error_code remove_error;
    if (std::filesystem::remove(entry->path(), remove_error)) ++removed;
  }
  return removed;
}

// The target's name when the name is one replace_file gives a temporary sibling of some target:
// "." target ".tmp-" random id.
std::optional<std::string_view> temp_name_target(std::string_view name) {
  constexpr std::string_view kMark = ".tmp-";
  const std::size_t mark = name.rfind(kMark);
  if (!name.starts_with('.') || mark == std::string_view::npos || mark <= 1 ||
      !is_random_hex_id(name.substr(mark + kMark.size()))) {
    return std::nullopt;
  }
  return name.substr(1, mark - 1);
}

}  // namespace

std::size_t remove_unfinished_replacements(const std::filesystem::path& target) {
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  const std::string prefix = temp_name_prefix(target);
  return remove_own_files_named(folder, [&prefix](std::string_view name) {
    return name.starts_with(prefix) && is_random_hex_id(name.substr(prefix.size()));
  });
}

std::size_t remove_unfinished_replacements_in(const std::filesystem::path& folder) {
  return remove_unfinished_replacements_in(folder, [](std::string_view) { return true; });
}

std::size_t remove_unfinished_replacements_in(const std::filesystem::path& folder,
                                              const std::function<bool(std::string_view)>& ours) {
  return remove_own_files_named(folder, [&ours](std::string_view name) {
    const auto target = temp_name_target(name);
    return target && ours(*target);
  });
}

ErrorText write_file_atomic(const std::filesystem::path& target, std::string_view bytes,
                            mode_t mode) {
  if (auto failure = replace_file(target, bytes, mode)) {
    return failure->path.empty() ? os_error_text(failure->error_number)
                                 : file_error_text(failure->path, failure->error_number);
  }
  return std::nullopt;
}

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Flushes the stream and the kernel's cache of the file, then closes it; the errno of the first
// failure, or 0.
int sync_and_close(File file) {
  const bool synced = std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0;
  const int sync_error = synced ? 0 : errno;
  if (std::fclose(file.release()) != 0 && synced) return errno;
  return sync_error;
}

int copy_stream(std::FILE* from, std::FILE* to) {
  std::array<char, 65536> buffer{};
  while (true) {
    const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), from);
    if (count > 0 && std::fwrite(buffer.data(), 1, count, to) != count) return errno;
    if (count < buffer.size()) return std::ferror(from) ? errno : 0;
  }
}

}  // namespace

namespace {

FileBytes system_failure(int error_number) {
  return {std::nullopt, error_number, os_error_text(error_number)};
}

FileBytes too_large(std::size_t max_bytes) {
  return {std::nullopt, 0, "larger than " + size_text(max_bytes), true};
}

}  // namespace

FileBytes read_bounded_file(const std::filesystem::path& path, std::size_t max_bytes, Links links) {
  const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (links == Links::refuse ? O_NOFOLLOW : 0);
  const UniqueFd file(::open(path.c_str(), flags));
  if (!file.valid()) return system_failure(errno);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return system_failure(errno);
  if (S_ISDIR(info.st_mode)) return system_failure(EISDIR);
  if (!S_ISREG(info.st_mode)) return {std::nullopt, 0, "not a regular file"};
  if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > max_bytes) {
    return too_large(max_bytes);
  }

  std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
  std::size_t count = 0;
  while (count <= max_bytes) {
    if (count == bytes.size()) bytes.resize(std::min(bytes.size() * 2, max_bytes + 1));
    const ssize_t got = ::read(file.get(), bytes.data() + count, bytes.size() - count);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return system_failure(errno);
    if (got == 0) break;
    count += static_cast<std::size_t>(got);
  }
  if (count > max_bytes) return too_large(max_bytes);
  bytes.resize(count);
  return {std::move(bytes), 0, {}};
}

ErrorText copy_file_exclusive(const std::filesystem::path& from, const std::filesystem::path& to) {
  // Only a regular file is copied, and it is opened without blocking: the copy of a FIFO or a
  // device would wait for a writer or never end.
  UniqueFd source_fd(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
  if (!source_fd.valid()) return os_error_text(errno);
  struct stat info {};
  if (::fstat(source_fd.get(), &info) != 0) return os_error_text(errno);
  if (S_ISDIR(info.st_mode)) return os_error_text(EISDIR);
  if (!S_ISREG(info.st_mode)) return "not a regular file";
  const File source(::fdopen(source_fd.get(), "rb"));
  if (!source) return os_error_text(errno);
  source_fd.release();
  // O_EXCL: the name is claimed atomically or not at all. A copy of one of the program's files
  // is as private as the file.
  UniqueFd created(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!created.valid()) return os_error_text(errno);
  File target(::fdopen(created.get(), "wb"));
  if (!target) return os_error_text(errno);
  created.release();
  int error = copy_stream(source.get(), target.get());
  const int close_error = sync_and_close(std::move(target));
  if (!error) error = close_error;
  if (!error) return std::nullopt;
  ::unlink(to.c_str());
  return os_error_text(error);
}

ErrorText rename_exclusive(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return std::nullopt;
  }
  if (errno != EINVAL && errno != ENOSYS) return os_error_text(errno);
  // File systems without the no-replace flag: a test first, then a plain rename.
  struct stat info {};
  if (::lstat(to.c_str(), &info) == 0) return os_error_text(EEXIST);
  if (std::rename(from.c_str(), to.c_str()) != 0) return os_error_text(errno);
  return std::nullopt;
}

}  // namespace fq::util
