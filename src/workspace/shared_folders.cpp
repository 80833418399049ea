/*
 * Finds the credentials folder and registry file shared with the command-line tool, from
 * environment variables or else below the home folder. An empty path means the place is unknown.
 */
#include "workspace/shared_folders.hpp"

#include <cstdlib>

#include "commands/command_error.hpp"

namespace fq::workspace {
namespace {

std::filesystem::path setting_or(const char* variable,
                                 const std::optional<std::filesystem::path>& home,
                                 const std::filesystem::path& default_in_home) {
  // A variable set to an empty string counts as unset. With it unset and home "/home/user", the
  // credentials folder becomes "/home/user/.ferroquill/credentials".
  if (const char* value = std::getenv(variable); value && *value) return value;
  if (!home) return {};
  return *home / default_in_home;
}

}  // namespace

SharedFolders shared_folders(const std::optional<std::filesystem::path>& home) {
  SharedFolders folders;
  folders.credentials_dir = setting_or("FERROQUILL_CREDENTIALS_DIR", home,
                                       std::filesystem::path(".ferroquill") / "credentials");
  folders.registry_path = setting_or("FERROQUILL_REGISTRY", home,
                                     std::filesystem::path(".ferroquill") / "projects.json");
  return folders;
}

// Hands back the caller's own path by reference, so the argument must outlive the use of the
// result.
const std::filesystem::path& known_credentials_dir(const std::filesystem::path& credentials_dir) {
  if (credentials_dir.empty()) throw commands::command_error(std::string(kNoCredentialsFolder));
  return credentials_dir;
}

}  // namespace fq::workspace
