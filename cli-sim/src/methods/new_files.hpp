#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "methods/tool_run.hpp"

namespace fq::clisim {

// A file the tool starts in an app folder: its path below the folder and its text.
struct NewFile {
  std::string rel;
  std::string text;
};

// Says, per file, whether it would be written or is kept because it exists; with `write` set,
// writes the missing ones (creating their folders). An existing file is never replaced, also
// when it appears between the check and the write. Throws ToolFailure when a write fails.
void write_new_files(ToolRun& run, const std::filesystem::path& folder,
                     const std::vector<NewFile>& files, bool write);

}  // namespace fq::clisim
