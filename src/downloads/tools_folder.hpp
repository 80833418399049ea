#pragma once

#include <filesystem>
#include <string_view>

namespace fq::downloads {

// "tools" in the app data folder: "bin" for FFmpeg's programs, "chrome" for the browser and one
// ".staging-<job>" working folder per running installation.
std::filesystem::path tools_folder(const std::filesystem::path& data_dir);
std::filesystem::path tools_bin_folder(const std::filesystem::path& tools);
std::filesystem::path chrome_folder(const std::filesystem::path& tools);

// A program's file name on this system.
std::string executable_name(std::string_view program);

// The browser's executable below the folder named "chrome-<platform>" of its archive, which
// becomes the tools' "chrome" folder.
std::filesystem::path chrome_executable(const std::filesystem::path& browser_folder);

inline constexpr std::string_view kStagingPrefix = ".staging-";

}  // namespace fq::downloads
