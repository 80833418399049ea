#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fq::platform {

// The platform name the program reports about itself.
inline constexpr std::string_view kOsName = "linux";

// The machine's processor architecture as the kernel names it ("x86_64", "aarch64").
std::string machine_architecture();

// The running program's own executable file; none when the system cannot tell.
std::optional<std::filesystem::path> executable_path();

}  // namespace fq::platform
