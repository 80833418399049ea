/*
 * Reads, copies and renames files, reporting a failed system call as its errno or that errno's
 * text. Reading and copying go through stdio streams in blocks of 65536 bytes, and a copy succeeds
 * only once sync_and_close has flushed and closed its target.
 */
#include "util/file_ops.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "util/os_error.hpp"

namespace fq::util {
namespace {

// Closes a stream on every early return. The result of fclose is lost here, so a written file goes
// through sync_and_close instead.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Flushes the stream and the kernel's cache of the file, then closes it; the errno of the first
// failure, or 0.
int sync_and_close(File file) {
  // fflush comes first, as fsync covers only what has reached the kernel.
  const bool synced = std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0;
  // Saved now because fclose may overwrite errno.
  const int sync_error = synced ? 0 : errno;
  // release() keeps the deleter from closing the stream a second time.
  if (std::fclose(file.release()) != 0 && synced) return errno;
  return sync_error;
}

int copy_stream(std::FILE* from, std::FILE* to) {
  std::array<char, 65536> buffer{};
  while (true) {
    const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), from);
    if (count > 0 && std::fwrite(buffer.data(), 1, count, to) != count) return errno;
    // A short count means the end or an error, which ferror tells apart. A file of exactly 65536
    // bytes takes a second read that returns 0.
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
  // After a read error the bytes gathered so far are dropped, so a caller never gets part of a
  // file.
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
  // Runs even after a failed copy, to close the target; the copy's own error is the one reported.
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
  // Only these two errors lead to the fallback; others, EEXIST among them, are final.
  if (errno != EINVAL && errno != ENOSYS) return os_error_text(errno);
  // File systems without the no-replace flag: a test first, then a plain rename.
  struct stat info {};
  // lstat does not follow links, so even a dangling link counts as a taken name.
  if (::lstat(to.c_str(), &info) == 0) return os_error_text(EEXIST);
  if (std::rename(from.c_str(), to.c_str()) != 0) return os_error_text(errno);
  return std::nullopt;
}

}  // namespace fq::util
