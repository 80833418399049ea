/*
 * Reduces permissions to a fixed set and applies them to a whole unpacked tree, entry by entry.
 */
#include "downloads/unpacked_modes.hpp"

#include <sys/stat.h>

#include "util/os_error.hpp"

namespace fq::downloads {

namespace fs = std::filesystem;

mode_t unpacked_file_mode(mode_t archived) {
  // 0777 becomes 0755, 0666 becomes 0644, and 0654 becomes 0644 because its owner may not execute.
  return archived & ((archived & S_IXUSR) != 0 ? 0755 : 0644);
}

mode_t unpacked_folder_mode(mode_t archived) {
  return (archived & 0755) | S_IRWXU;
}

util::ErrorText settle_unpacked_tree(const fs::path& folder) {
  std::error_code error;
  fs::recursive_directory_iterator walk(folder, error);
  // A folder is given its mode before the walk enters it on the next increment, so one unpacked
  // without owner access can still be read.
  for (; !error && walk != fs::recursive_directory_iterator(); walk.increment(error)) {
    const fs::path& path = walk->path();
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return util::file_error_text(path, errno);
    if (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)) {
      const mode_t mode = S_ISREG(info.st_mode) ? unpacked_file_mode(info.st_mode)
                                                : unpacked_folder_mode(info.st_mode);
      // chmod follows links, so lstat has to rule them out first.
      if (::chmod(path.c_str(), mode) != 0) return util::file_error_text(path, errno);
      continue;
    }
    fs::remove(path, error);
    if (error) return util::file_error_text(path, error);
  }
  if (error) return util::file_error_text(folder, error);
  return std::nullopt;
}

}  // namespace fq::downloads
