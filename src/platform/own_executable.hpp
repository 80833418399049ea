#pragma once

#include <filesystem>

namespace fq::platform {

// The program's own executable file, as the kernel names it. Throws ShellError with the
// system's text when that cannot be told.
std::filesystem::path own_executable();

}  // namespace fq::platform
