/*
 * Settles where the files shared with the command-line tool lie. Each path is chosen separately,
 * so one can come from its variable while the other uses the home folder or stays empty.
 */
#include "state/shared_folders.hpp"

#include <cstdlib>

namespace fq::state {
namespace {

std::filesystem::path setting_or(const char* variable,
                                 const std::optional<std::filesystem::path>& home,
                                 const std::filesystem::path& default_in_home) {
  // getenv gives null for an unset variable, so the pointer is tested before its first character.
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

}  // namespace fq::state
