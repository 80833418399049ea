#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "downloads/unpack_limits.hpp"

namespace fq::downloads {

// Extracts every entry below the folder. Refused: names leading outside it, encrypted entries,
// methods other than stored and deflate, more entries or bytes than the limits allow (counted
// from the headers before anything is written); a CRC that does not match fails. Symbolic links
// are not created, and modes are those of unpacked_file_mode. Entries extracted before a failure
// stay, except when the entries turn out larger than their headers said and past the limits:
// the folder is then removed. Answers the failure's text.
std::optional<std::string> unpack_zip(const std::filesystem::path& archive,
                                      const std::filesystem::path& folder,
                                      const UnpackLimits& limits = {});

}  // namespace fq::downloads
