#pragma once

#include <string>
#include <string_view>

namespace fq::commands {

struct AppState;

// The folder path of the saved app folder with this id, read under the saved-state lock, which
// is released again before the caller opens anything. Throws CommandError "unknown project".
std::string project_path(AppState& state, std::string_view id);

}  // namespace fq::commands
