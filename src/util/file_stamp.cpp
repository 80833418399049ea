#include "util/file_stamp.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include "util/unique_fd.hpp"

namespace fq::util {
namespace {

std::int64_t nanoseconds_of(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

std::optional<FileStamp> file_stamp(const std::filesystem::path& path) {
  // Opened rather than only looked up: on a network file system the open is what makes the
  // client ask the server again instead of answering from its attribute cache. Without blocking,
  // so a FIFO in the file's place is not waited on.
  const UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat info {};
  if (!file.valid() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return std::nullopt;
  }
  return FileStamp{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                   static_cast<std::int64_t>(info.st_size), nanoseconds_of(info.st_mtim),
                   nanoseconds_of(info.st_ctim)};
}

bool stamp_has_settled(const FileStamp& stamp, std::chrono::system_clock::time_point now,
                       std::chrono::nanoseconds settle_time) {
  const auto now_ns =
      std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
  return stamp.changed_ns < now_ns - settle_time.count();
}

}  // namespace fq::util
