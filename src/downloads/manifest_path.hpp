#pragma once

#include <filesystem>
#include <string_view>

#include "util/or_error.hpp"

namespace fq::downloads {

// The folder joined with a relative path from the manifest or an archive ("/" and "\" both
// separate). Absolute paths, drive and network-share prefixes, a leading "." and any ".." are
// refused with "unsafe path in the manifest: {path}".
util::OrError<std::filesystem::path> join_manifest_path(const std::filesystem::path& folder,
                                                        std::string_view path);

// True when the path names a regular file and neither it nor any folder between `folder` and it
// is a symbolic link: an archive's links never lead out of its folder.
bool is_plain_file_below(const std::filesystem::path& folder, std::string_view path);

}  // namespace fq::downloads
