#include "credentials/private_files.hpp"

#include "credentials/credential_profiles.hpp"
#include "credentials/profile_names.hpp"

namespace fq::credentials {

util::ErrorText write_private_file(const std::filesystem::path& path, std::string_view bytes) {
  return util::write_file_atomic(path, bytes, 0600);
}

// The user and the command-line tool keep files of their own in the credentials folder, so only
// the leftovers of the files written here go: profiles and the key files in their folders.
std::size_t remove_unfinished_private_files(const std::filesystem::path& credentials_dir) {
  std::size_t removed =
      util::remove_unfinished_replacements_in(credentials_dir, [](std::string_view target) {
        return target.ends_with(kProfileExtension) &&
               is_profile_name(target.substr(0, target.size() - kProfileExtension.size()));
      });
  std::error_code error;
  for (std::filesystem::directory_iterator entry(credentials_dir, error), end;
       !error && entry != end; entry.increment(error)) {
    std::error_code kind_error;
    if (entry->is_directory(kind_error) && !entry->is_symlink(kind_error)) {
      for (const char* key_file : {kPlayKeyFile, kAppleKeyFile}) {
        removed += util::remove_unfinished_replacements(entry->path() / key_file);
      }
    }
  }
  return removed;
}

}  // namespace fq::credentials
