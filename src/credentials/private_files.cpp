#include "credentials/private_files.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <vector>

#include "util/os_error.hpp"

namespace fq::credentials {

util::ErrorText ensure_private_dir(const std::filesystem::path& folder) {
  // The missing folders, deepest first.
  std::vector<std::filesystem::path> missing;
  for (std::filesystem::path at = folder; !at.empty(); at = at.parent_path()) {
    struct stat info {};
    if (::stat(at.c_str(), &info) == 0) {
      if (!S_ISDIR(info.st_mode)) return util::file_error_text(folder, ENOTDIR);
      break;
    }
    if (errno != ENOENT) return util::file_error_text(folder, errno);
    missing.push_back(at);
    if (at == at.parent_path()) break;
  }
  for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
    // Another writer may have made it meanwhile; that folder is as good.
    if (::mkdir(at->c_str(), 0700) != 0 && errno != EEXIST) {
      return util::file_error_text(folder, errno);
    }
  }
  return std::nullopt;
}

util::ErrorText write_private_file(const std::filesystem::path& path, std::string_view bytes) {
  return util::write_file_atomic(path, bytes, 0600);
}

}  // namespace fq::credentials
