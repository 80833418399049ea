#pragma once

#include <filesystem>

#include "util/file_io.hpp"

namespace fq::util {

// Makes the folder and its missing parents with mode 0700, or narrows to 0700 a folder of the
// user's that an earlier start or another program left open to others. Refuses, naming the
// folder, what is no folder (a link to one included) and a folder of another user: neither can
// be made private by us.
[[nodiscard]] ErrorText keep_folder_private(const std::filesystem::path& folder);

// Narrows the user's own files directly in the folder to 0600, as the program writes its files
// now; links and other users' files are left alone. Best effort: a file that cannot be narrowed
// keeps its mode.
void narrow_own_files(const std::filesystem::path& folder);

}  // namespace fq::util
