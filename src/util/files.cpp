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

ErrorText write_file_atomic(const std::filesystem::path& target, std::string_view bytes,
                            mode_t mode) {
  const std::filesystem::path temp = atomic_temp_path(target);
  const std::scoped_lock lock(temp_name_lock(temp));

  UniqueFd file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
  if (file.get() < 0) return file_error_text(temp, errno);
  // A stale temporary file keeps its old mode through O_CREAT; a private file must not.
  if ((mode & 0077) == 0 && ::fchmod(file.get(), mode) != 0) return os_error_text(errno);
  if (auto error = write_all(file.get(), bytes)) return error;
  if (::fsync(file.get()) != 0) return os_error_text(errno);
  if (file.close() != 0) return os_error_text(errno);
  if (std::rename(temp.c_str(), target.c_str()) != 0) return file_error_text(target, errno);
  return std::nullopt;
}

}  // namespace fq::util
