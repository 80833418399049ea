#include "util/private_folder.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "util/os_error.hpp"
#include "util/unique_fd.hpp"

namespace fq::util {

ErrorText keep_folder_private(const std::filesystem::path& folder) {
  if (auto failure = create_private_dirs(folder)) {
    return file_error_text(failure->path, failure->error_number);
  }
  // Opened without following a link, so the folder checked is the folder narrowed.
  const UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.valid()) {
    if (errno == ELOOP || errno == ENOTDIR) return folder.string() + " is not a folder";
    return file_error_text(folder, errno);
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return file_error_text(folder, errno);
  if (info.st_uid != ::geteuid()) {
    return folder.string() + " belongs to another user (uid " + std::to_string(info.st_uid) + ")";
  }
  if ((info.st_mode & 07777) != 0700 && ::fchmod(fd.get(), 0700) != 0) {
    return file_error_text(folder, errno);
  }
  return std::nullopt;
}

void narrow_own_files(const std::filesystem::path& folder) {
  UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.valid()) return;
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::fdopendir(fd.get()), ::closedir);
  if (!dir) return;
  fd.release();  // the listing owns it now
  const int at = ::dirfd(dir.get());
  while (const dirent* entry = ::readdir(dir.get())) {
    struct stat info {};
    if (::fstatat(at, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != ::geteuid() || (info.st_mode & 07777) == 0600) {
      continue;
    }
    // Through the file opened without following a link: a link put in its place meanwhile is
    // never narrowed through.
    const UniqueFd file(
        ::openat(at, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.valid()) ::fchmod(file.get(), 0600);
  }
}

}  // namespace fq::util
