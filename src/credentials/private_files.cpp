#include "credentials/private_files.hpp"

namespace fq::credentials {

util::ErrorText write_private_file(const std::filesystem::path& path, std::string_view bytes) {
  return util::write_file_atomic(path, bytes, 0600);
}

std::size_t remove_unfinished_private_files(const std::filesystem::path& credentials_dir) {
  std::size_t removed = util::remove_unfinished_replacements_in(credentials_dir);
  std::error_code error;
  for (std::filesystem::directory_iterator entry(credentials_dir, error), end;
       !error && entry != end; entry.increment(error)) {
    std::error_code kind_error;
    if (entry->is_directory(kind_error) && !entry->is_symlink(kind_error)) {
      removed += util::remove_unfinished_replacements_in(entry->path());
    }
  }
  return removed;
}

}  // namespace fq::credentials
