#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fq::commands {

struct AppState;

// The components of a path given relative to an app folder, or none when it could name anything
// outside it: longer than 400 bytes, control characters, a backslash, a root or drive, ".."
// anywhere or a leading ".". Inner "." and doubled separators are dropped.
std::optional<std::vector<std::string>> plain_relative_parts(std::string_view rel);

// What may be opened with the default program rather than only shown: folders, any
// "index.html", and the tool's gallery pages ".ferroquill/reports/readiness-*.html".
bool is_openable_path(const std::vector<std::string>& rel_parts, bool is_folder);

// The body of project_reveal: shows the file or folder inside the app folder selected in the
// file manager, or opens it. The target is checked after its links are resolved, so a link in
// the folder leads nowhere outside it nor to anything but an openable page.
void reveal_in_project(AppState& state, const std::string& project_id,
                       const std::optional<std::string>& rel, bool open);

}  // namespace fq::commands
