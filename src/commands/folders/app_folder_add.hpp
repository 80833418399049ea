#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "state/saved_state.hpp"

namespace fq::commands {

struct AppState;

// The folder as the operating system names it: absolute, every link resolved. None when that
// fails (typically: the folder is gone).
std::optional<std::filesystem::path> canonical_folder(const std::filesystem::path& folder);

// Refuses (CommandError) a folder whose resolved path holds a line break, a control, direction
// or invisible character, or bytes that are not UTF-8: in a question, the side bar or a card its
// name would read as another, and as text it would name another folder.
// `given` is the path as the user gave it (a link's text, the chooser's answer) with the home
// folder shortened; the message quotes it only when it reads as itself.
void require_readable_folder(const std::filesystem::path& resolved, const std::string& given);

// True when the folder holds one of the tool's configuration files ("ferroquill.config.ts",
// ".js" or ".json", probed in that order), links followed.
bool has_config_file(const std::filesystem::path& folder);

// Brings a folder into the app folder list: refuses a path already listed (byte-exact), asks the
// tool's "project.inspect" for its name, appends the new record, saves the state and mirrors the
// list into the registry. Throws CommandError; when saving fails the list in memory is
// left as it was. The configuration file is the caller's to check.
state::Project add_project_folder(const std::string& folder, AppState& state);

}  // namespace fq::commands
