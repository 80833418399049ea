/*
 * Resolves per-user folders from environment variables, with the password database or a fixed
 * place under the home folder as fallback. An empty optional passed between the steps means "try
 * the next source" or, at the end, no answer. Only the Downloads folder is checked on disk, and no
 * result is cached.
 */
#include "platform/user_dirs.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "config/app_identity.hpp"

namespace fq::platform {
namespace {

// Unset, empty and relative values all count as not set; an empty value fails on its terminating
// zero.
std::optional<std::filesystem::path> absolute_env_path(const char* name) {
  const char* value = std::getenv(name);
  if (!value || value[0] != '/') return std::nullopt;
  return std::filesystem::path(value);
}

// The value of a `NAME="..."` line: "$HOME" or "$HOME/..." relative to the home folder, or an
// absolute path; backslash escapes the next character. Anything else is no value.
std::optional<std::filesystem::path> user_dir_value(
    std::string_view quoted, const std::optional<std::filesystem::path>& home) {
  if (quoted.size() < 2 || quoted.front() != '"') return std::nullopt;
  // Text after the last quote is ignored; a lone opening quote gives position 0 and is refused.
  const std::size_t close = quoted.find_last_of('"');
  if (close == 0) return std::nullopt;
  std::string value;
  for (std::size_t at = 1; at < close; ++at) {
    // A backslash right before the closing quote has nothing to escape and stays in the value.
    if (quoted[at] == '\\' && at + 1 < close) ++at;
    value += quoted[at];
  }
  constexpr std::string_view kHome = "$HOME";
  // The name must end there: "$HOMEWORK/x" is not under the home folder.
  if (value.starts_with(kHome) && (value.size() == kHome.size() || value[kHome.size()] == '/')) {
    if (!home) return std::nullopt;
    const std::string rest = value.substr(kHome.size());
    // The slash is dropped because joining an absolute path would replace the home folder: with
    // /home/ann, "$HOME/Files" leaves "/Files" and gives /home/ann/Files.
    return rest.size() <= 1 ? *home : *home / rest.substr(1);
  }
  if (value.starts_with('/')) return std::filesystem::path(value);
  return std::nullopt;
}

std::optional<std::filesystem::path> configured_download_dir(
    const std::filesystem::path& config_dir, const std::optional<std::filesystem::path>& home) {
  std::ifstream file(config_dir / "user-dirs.dirs");
  std::optional<std::filesystem::path> found;
  constexpr std::string_view kKey = "XDG_DOWNLOAD_DIR=";
  for (std::string line; std::getline(file, line);) {
    const std::size_t start = line.find_first_not_of(" \t");
    // A commented-out line starts with "#" and so never matches the key.
    if (start == std::string::npos || line.compare(start, kKey.size(), kKey) != 0) continue;
    // The last definition counts, as for the shell that reads the same file.
    if (auto value = user_dir_value(std::string_view(line).substr(start + kKey.size()), home)) {
      found = std::move(value);
    }
  }
  return found;
}

// `home_relative` must not start with a slash, or the join would discard the home folder.
std::optional<std::filesystem::path> app_folder(const char* variable, const char* home_relative) {
  auto base = absolute_env_path(variable);
  if (!base) {
    const auto home = home_folder();
    if (!home) return std::nullopt;
    base = *home / home_relative;
  }
  return *base / config::kAppIdentifier;
}

// The error_code overload makes a failed lookup read as false instead of throwing.
bool is_folder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

}  // namespace

std::optional<std::filesystem::path> home_folder() {
  if (auto home = absolute_env_path("HOME")) return home;
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf answers -1 when it has no limit to suggest, hence the fixed size.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* result = nullptr;
  // A user without an entry gives return value 0 and a null result, so both are checked. The
  // entry's texts lie in `buffer`, so the path is copied out before returning.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) != 0 || !result ||
      !result->pw_dir || result->pw_dir[0] != '/') {
    return std::nullopt;
  }
  return std::filesystem::path(result->pw_dir);
}

std::optional<std::filesystem::path> app_data_folder() {
  return app_folder("XDG_DATA_HOME", ".local/share");
}

std::optional<std::filesystem::path> app_cache_folder() {
  return app_folder("XDG_CACHE_HOME", ".cache");
}

std::optional<std::filesystem::path> app_state_folder() {
  return app_folder("XDG_STATE_HOME", ".local/state");
}

std::optional<std::filesystem::path> downloads_folder(
    const std::optional<std::filesystem::path>& home,
    const std::optional<std::filesystem::path>& config_dir) {
  std::optional<std::filesystem::path> folder;
  if (config_dir) folder = configured_download_dir(*config_dir, home);
  // Used only when nothing was configured: a configured folder that does not exist gives none, not
  // this one.
  if (!folder && home) folder = *home / "Downloads";
  if (folder && is_folder(*folder)) return folder;
  return std::nullopt;
}

std::optional<std::filesystem::path> downloads_folder() {
  const auto home = home_folder();
  auto config_dir = absolute_env_path("XDG_CONFIG_HOME");
  if (!config_dir && home) config_dir = *home / ".config";
  return downloads_folder(home, config_dir);
}

}  // namespace fq::platform
