#pragma once

#include <filesystem>

#include "util/file_io.hpp"

namespace fq::downloads {

// This system has no code signature to test: the browser is trusted through HTTPS to an allowed
// host. What can be checked without running it is that it is a plain executable file (not a
// link) built for this machine: an x86-64 ELF program. Answers why it is not.
[[nodiscard]] util::ErrorText check_browser_executable(const std::filesystem::path& program);

}  // namespace fq::downloads
