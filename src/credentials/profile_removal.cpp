/*
 * Retires one store's key from a credential profile by moving files into a removal folder rather
 * than deleting them. The profile is read first, the key file it names is resolved through its
 * links and moved only when it lies in the credentials folder, and then the store's members are
 * dropped. What remains decides the end: a profile that still serves the other store is written
 * back, otherwise its file is moved too.
 */
#include "credentials/profile_removal.hpp"

#include <unistd.h>

#include <algorithm>

#include "credentials/credential_profiles.hpp"
#include "credentials/private_files.hpp"
#include "util/file_io.hpp"
#include "util/paths.hpp"

namespace fq::credentials {
namespace {

// Compares whole path components, so a sibling with a longer name does not match: for /a/cred,
// /a/cred/k.p8 is inside, while /a/cred2/k.p8 and /a/cred itself are not. Both paths must already
// be canonical, as a ".." would be compared as plain text.
bool lies_inside(const std::filesystem::path& folder, const std::filesystem::path& path) {
  const auto [folder_end, path_at] =
      std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return folder_end == folder.end() && path_at != path.end();
}

}  // namespace

std::optional<std::filesystem::path> key_file_inside(const std::filesystem::path& credentials_dir,
                                                     const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::canonical(credentials_dir, error);
  if (error) return std::nullopt;
  std::filesystem::path file = std::filesystem::canonical(path, error);
  if (error || !lies_inside(folder, file) || !std::filesystem::is_regular_file(file, error)) {
    return std::nullopt;
  }
  return file;
}

util::ErrorText remove_profile_key(const std::filesystem::path& credentials_dir,
                                   const std::optional<std::filesystem::path>& home_dir,
                                   std::string_view name, state::AccountKind kind,
                                   std::string_view stamp) {
  auto read = read_profile(credentials_dir, name);
  if (!read.ok()) return read.error();
  ProfileObject& profile = read.value();

  const std::string profile_name(name);
  const std::filesystem::path removal_folder =
      credentials_dir / kRemovedFolder / (profile_name + "-" + std::string(stamp));
  if (auto error = util::ensure_private_dir(removal_folder)) return error;

  const char* key_member = kind == state::AccountKind::apple ? "ASC_P8" : "PLAY_SERVICE_ACCOUNT";
  if (const auto value = profile_value(profile, key_member)) {
    // The file the checked path leads to is the one moved: a link that points elsewhere, or
    // a linked folder on the way, can never make this move a file outside the folder.
    const auto path = resolve_profile_path(credentials_dir, home_dir, *value);
    if (const auto file = key_file_inside(credentials_dir, path)) {
      // An error here returns before the profile is rewritten, so it still names its key file.
      if (auto error = util::rename_exclusive(*file, removal_folder / file->filename())) {
        return util::display_path(file->native(), util::path_to_text(home_dir)) + ": " + *error;
      }
    }
  }

  if (kind == state::AccountKind::apple) {
    for (const char* member : {"ASC_KEY_ID", "ASC_ISSUER_ID", "ASC_P8", "ASC_VENDOR_NUMBER"}) {
      profile.erase(member);
    }
  } else {
    profile.erase("PLAY_SERVICE_ACCOUNT");
  }
  if (profile.contains("ASC_KEY_ID") || profile.contains("PLAY_SERVICE_ACCOUNT")) {
    return write_profile_object(credentials_dir, name, profile);
  }

  // The members were erased only in memory, so the file moved here still holds them as they were
  // on disk.
  const std::filesystem::path file = profile_file_path(credentials_dir, name);
  if (auto error = util::rename_exclusive(file, removal_folder / file.filename())) return error;
  // Only an empty folder goes; one the user keeps other files in stays.
  ::rmdir((credentials_dir / profile_name).c_str());
  return std::nullopt;
}

}  // namespace fq::credentials
