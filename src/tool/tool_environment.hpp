#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fq::tool {

// What the tool is told about the tools the program installed in the app data folder's
// "tools": FERROQUILL_TOOL_PATH for a "bin" folder, FERROQUILL_CHROME for "chrome/chrome" when
// it is a file, as the paths' own bytes. Nothing for what is not there, nor without an app data
// folder (empty path).
std::vector<std::pair<std::string, std::string>> tool_environment(
    const std::filesystem::path& data_dir);

}  // namespace fq::tool
