#include "util/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <functional>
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

}  // namespace fq::util
