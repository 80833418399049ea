#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "util/or_error.hpp"

namespace fq::ai_fix {

// One entry of git's status list. `path` is relative to the repository's top folder, as git
// prints it; `status` is "??" for an untracked file, "!!" for an ignored one, else the first
// status letter.
struct GitChange {
  std::string path;
  std::string status;
  bool operator==(const GitChange&) const = default;
};

struct WorktreeState {
  std::filesystem::path top;
  std::vector<GitChange> changes;
};

// Runs git in the folder with the arguments as separate strings, no input and every path
// argument read literally (no wildcards or pathspec magic). The standard
// output (invalid UTF-8 replaced), or "git: <start failure>" / "git <first arg>: <stderr>".
util::OrError<std::string> run_git(const std::filesystem::path& folder,
                                   const std::vector<std::string>& args);

// The repository's top folder and the changes in the folder and below it.
util::OrError<WorktreeState> git_worktree_state(const std::filesystem::path& folder);

// Of the repository-relative paths, those git ignores, in git's order.
util::OrError<std::vector<std::string>> ignored_paths(const std::filesystem::path& top,
                                                      const std::vector<std::string>& paths);

// What git printed without the one line feed it ends a printed name with; the name itself may end
// in white space.
std::string_view without_line_end(std::string_view printed);

// The fields of git's NUL-separated output (`-z`), in order; an empty last field is left out.
std::vector<std::string_view> nul_fields(std::string_view output);

// Git's NUL-separated porcelain status list, read field by field.
std::vector<GitChange> parse_porcelain_status(std::string_view output);

// A repository-relative path that can be joined to a folder without leaving it or being read
// as an option, a drive or a stream.
bool is_safe_relative_path(std::string_view path);

// A path git listed that can be joined to the top folder without leaving it. Every path goes
// to git literally and after "--", so a ":", a leading "-" or a control character in a name is
// handled like any other; only an absolute path or a ".." part is not.
bool stays_inside_top(std::string_view path);

nlohmann::ordered_json changes_to_json(const std::vector<GitChange>& changes);

}  // namespace fq::ai_fix
