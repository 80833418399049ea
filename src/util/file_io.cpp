#include "util/file_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

#include "util/os_error.hpp"
#include "util/unique_fd.hpp"

namespace fq::util {

namespace {

// Writers of one target share its temporary name; these stripes keep two threads of this
// process from writing the same temporary file at once without serialising unrelated files.
std::mutex& temp_name_lock(const std::filesystem::path& temp) {
  static std::array<std::mutex, 64> stripes;
  return stripes[std::hash<std::string>{}(temp.native()) % stripes.size()];
}

ErrorText write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return os_error_text(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return std::nullopt;
}

struct WriteFailure {
  std::string text;
  bool opening;  // the file could not be created at all
};

// Creates or empties the file, writes the bytes and flushes them to the disk before closing.
std::optional<WriteFailure> write_synced(const std::filesystem::path& path, std::string_view bytes,
                                         mode_t mode) {
  UniqueFd file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
  if (!file.valid()) return WriteFailure{os_error_text(errno), true};
  // A stale file keeps its old mode through O_CREAT; a private file must not.
  if ((mode & 0077) == 0 && ::fchmod(file.get(), mode) != 0) {
    return WriteFailure{os_error_text(errno), false};
  }
  if (auto error = write_all(file.get(), bytes)) return WriteFailure{*error, false};
  if (::fsync(file.get()) != 0) return WriteFailure{os_error_text(errno), false};
  if (file.close() != 0) return WriteFailure{os_error_text(errno), false};
  return std::nullopt;
}

}  // namespace

ErrorText ensure_dir(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return file_error_text(folder, error);
  return std::nullopt;
}

std::filesystem::path atomic_temp_path(const std::filesystem::path& target) {
  return std::filesystem::path(target).replace_extension("tmp-" + std::to_string(::getpid()));
}

ErrorText write_file_synced(const std::filesystem::path& path, std::string_view bytes,
                            mode_t mode) {
  if (auto failure = write_synced(path, bytes, mode)) return failure->text;
  return std::nullopt;
}

ErrorText write_file_atomic(const std::filesystem::path& target, std::string_view bytes,
                            mode_t mode) {
  const std::filesystem::path temp = atomic_temp_path(target);
  const std::scoped_lock lock(temp_name_lock(temp));
  if (auto failure = write_synced(temp, bytes, mode)) {
    return failure->opening ? temp.string() + ": " + failure->text : failure->text;
  }
  if (std::rename(temp.c_str(), target.c_str()) != 0) return file_error_text(target, errno);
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

std::string size_text(std::size_t bytes) {
  if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MiB";
  if (bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KiB";
  return std::to_string(bytes) + " bytes";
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
  // "x" opens with O_EXCL: the name is claimed atomically or not at all.
  File target(std::fopen(to.c_str(), "wbx"));
  if (!target) return os_error_text(errno);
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
