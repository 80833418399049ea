#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace fq::downloads {

// Extracts every entry below the folder. Refused: names leading outside it, encrypted entries,
// methods other than stored and deflate; a CRC that does not match fails. Symbolic links are
// not created, and modes keep only their permission bits (no set-id or sticky bits). Entries
// extracted before a failure stay. Answers the failure's text.
std::optional<std::string> unpack_zip(const std::filesystem::path& archive,
                                      const std::filesystem::path& folder);

}  // namespace fq::downloads
