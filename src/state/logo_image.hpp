#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "util/or_error.hpp"

namespace fq::state {

// A logo travels inside "state.json" and every studio answer, so it is kept small.
inline constexpr std::size_t kMaxLogoBytes = 262144;

// The bytes as a "data:" URL ("data:image/png;base64,..."), when they are at most kMaxLogoBytes
// long and begin like a PNG, JPEG or WebP file; only those first bytes decide the kind. Else
// "logo: at most 256 KB" or "logo: a PNG, JPEG or WebP image".
util::OrError<std::string> check_logo_image(std::string_view bytes);

// The file's data URL by check_logo_image. Its size is looked at before anything is read, so a
// large file is refused unread; a failure to open or read it is the system's error text.
util::OrError<std::string> read_logo_file(const std::filesystem::path& path);

}  // namespace fq::state
