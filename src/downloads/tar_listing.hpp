#pragma once

#include <string_view>

#include "downloads/unpack_limits.hpp"
#include "util/file_io.hpp"

namespace fq::downloads {

// Checks the system tar's verbose listing (`tar -tv --numeric-owner`, C locale) before anything
// is unpacked: within the limits (every folder a path makes counting as an entry), and only
// files, folders and links (links are removed after unpacking); a device, a pipe or anything else
// refuses the archive.
[[nodiscard]] util::ErrorText check_tar_listing(std::string_view listing, UnpackLimits limits);

}  // namespace fq::downloads
