#include "downloads/replace_folder.hpp"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <system_error>

#include "util/os_error.hpp"

namespace fq::downloads {

util::ErrorText replace_folder(const std::filesystem::path& fresh,
                               const std::filesystem::path& target) {
  if (::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
    return std::nullopt;
  }
  const int exchange_error = errno;
  // A file system that cannot swap folders still gets the new copy, the old way.
  if (exchange_error == EINVAL) {
    std::error_code ignored;
    std::filesystem::remove_all(target, ignored);
  } else if (exchange_error != ENOENT) {
    return util::os_error_text(exchange_error);
  }
  // Nothing there (any more): a plain move.
  if (::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
    return util::os_error_text(errno);
  }
  return std::nullopt;
}

}  // namespace fq::downloads
