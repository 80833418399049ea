/*
 * Gathers folders from PATH, the home folder and two fixed places into one ordered list and takes
 * the first that holds an executable file named "claude". find_claude passes the environment's
 * values to claude_search_dirs, which reads none itself, so the list depends on its arguments
 * alone. join_search_path turns such a list back into one PATH string.
 */
#include "ai_fix/claude_lookup.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace fq::ai_fix {
namespace {

std::optional<std::string> environment_value(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

void add_unless_listed(std::vector<std::filesystem::path>& dirs, std::filesystem::path dir) {
  // Paths are compared part by part as written, so "/usr/local/bin/" and "/usr/local/bin" count as
  // two folders.
  if (std::find(dirs.begin(), dirs.end(), dir) == dirs.end()) dirs.push_back(std::move(dir));
}

bool is_executable_file(const std::filesystem::path& path) {
  std::error_code error;
  // A folder can pass the X_OK test too, hence the check for a regular file first. Both calls
  // follow links, so a link to a program counts.
  return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<std::filesystem::path> find_home_dir() {
  if (auto home = environment_value("HOME")) return std::filesystem::path(*home);
  if (auto profile = environment_value("USERPROFILE")) return std::filesystem::path(*profile);
  return std::nullopt;
}

std::vector<std::filesystem::path> claude_search_dirs(
    const std::optional<std::string>& path_value,
    const std::optional<std::filesystem::path>& home) {
  std::vector<std::filesystem::path> dirs;
  if (path_value) {
    std::size_t start = 0;
    while (true) {
      const std::size_t end = path_value->find(':', start);
      // For "/a::/b" this adds "/a", an empty path and "/b". At the last part `end` is npos, and
      // the huge count makes substr take the rest.
      dirs.emplace_back(path_value->substr(start, end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  if (home) {
    for (const char* below :
         {".claude/local", ".local/bin", ".npm-global/bin", ".bun/bin", ".volta/bin"}) {
      add_unless_listed(dirs, *home / below);
    }
  }
  add_unless_listed(dirs, "/opt/homebrew/bin");
  add_unless_listed(dirs, "/usr/local/bin");
  return dirs;
}

std::optional<std::string> join_search_path(const std::vector<std::filesystem::path>& dirs) {
  std::string joined;
  for (const auto& dir : dirs) {
    if (dir.native().find(':') != std::string::npos) return std::nullopt;
    // The first folder is told by its address, not by an empty `joined`, so an empty first folder
    // keeps its separator: "" and "/bin" give ":/bin".
    if (&dir != &dirs.front()) joined += ':';
    joined += dir.native();
  }
  return joined;
}

std::optional<std::filesystem::path> find_claude() {
  for (const auto& dir : claude_search_dirs(environment_value("PATH"), find_home_dir())) {
    const std::filesystem::path candidate = dir / "claude";
    if (is_executable_file(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace fq::ai_fix
