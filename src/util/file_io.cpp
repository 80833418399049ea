#include "util/file_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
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

FileBytes read_whole_file(const std::filesystem::path& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) return {std::nullopt, errno};
  std::string bytes;
  std::array<char, 65536> buffer{};
  while (true) {
    const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), file.get());
    bytes.append(buffer.data(), count);
    if (count < buffer.size()) break;
  }
  if (std::ferror(file.get())) return {std::nullopt, errno};
  return {std::move(bytes), 0};
}

ErrorText copy_file_exclusive(const std::filesystem::path& from, const std::filesystem::path& to) {
  const File source(std::fopen(from.c_str(), "rb"));
  if (!source) return os_error_text(errno);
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
