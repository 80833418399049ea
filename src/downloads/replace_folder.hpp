#pragma once

#include <filesystem>

#include "util/file_io.hpp"

namespace fq::downloads {

// Puts the fresh folder in the target's place in one step, so that the end of the program at
// any moment leaves either the old copy or the new one whole there, never a half-deleted one.
// The old copy, if any, ends at the fresh folder's path, to go with the folder around it. Both
// must be on one file system. Bare system error text.
[[nodiscard]] util::ErrorText replace_folder(const std::filesystem::path& fresh,
                                             const std::filesystem::path& target);

}  // namespace fq::downloads
