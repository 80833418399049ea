#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "methods/new_files.hpp"

namespace fq::clisim {

// What "import.fastlane" makes of an app folder's fastlane setup: the config and the two
// listing files (from the Appfile and the deliver and supply metadata), and notes on what is
// left where it is. Keys, team ids and the App Review contact are only named, never copied.
struct FastlaneImport {
  std::vector<NewFile> files;
  std::vector<std::string> notes;
};

// Throws ToolFailure when the folder has no fastlane folder or nothing in it to import.
FastlaneImport plan_fastlane_import(const std::filesystem::path& folder, const std::string& profile,
                                    const std::string& folder_name);

}  // namespace fq::clisim
