#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace fq::state {

// Why the credential commands and registry writes refuse to work without a home folder: the
// tool's shared files would otherwise land in whatever folder the program was started from.
inline constexpr std::string_view kNoCredentialsFolder =
    "credentials folder unknown: the home folder cannot be resolved (set "
    "FERROQUILL_CREDENTIALS_DIR)";
inline constexpr std::string_view kNoRegistry =
    "app folder list unknown: the home folder cannot be resolved (set FERROQUILL_REGISTRY)";

// The files shared with the command-line tool. An empty path stands for "unknown".
struct SharedFolders {
  std::filesystem::path credentials_dir;
  std::filesystem::path registry_path;
};

// FERROQUILL_CREDENTIALS_DIR and FERROQUILL_REGISTRY when set and not empty; else
// "~/.ferroquill/credentials" and "~/.ferroquill/projects.json"; else, without a home folder,
// unknown.
SharedFolders shared_folders(const std::optional<std::filesystem::path>& home);

}  // namespace fq::state
