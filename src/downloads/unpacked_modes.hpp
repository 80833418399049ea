#pragma once

#include <sys/types.h>

#include <filesystem>

#include "util/file_io.hpp"

namespace fq::downloads {

// What an unpacked file or folder may be, whoever unpacks it: no set-id or sticky bits, nothing
// writable by others, execution only where the owner may execute.
mode_t unpacked_file_mode(mode_t archived);
// A folder stays open to its owner, so that the staging folder can always be cleared.
mode_t unpacked_folder_mode(mode_t archived);

// Brings everything below the folder to those modes and removes whatever is neither a regular
// file nor a folder (links included). Never follows a link.
[[nodiscard]] util::ErrorText settle_unpacked_tree(const std::filesystem::path& folder);

}  // namespace fq::downloads
