#pragma once

#include <string_view>

namespace fq::downloads {

// The key by which this build picks its entries of the tool manifest.
inline constexpr std::string_view kBuildTarget = "x86_64-unknown-linux-gnu";
// This system's key among the manifest's FFmpeg source pages.
inline constexpr std::string_view kOsKey = "linux";
// Executables of this system carry no suffix.
inline constexpr std::string_view kExecutableSuffix = "";

}  // namespace fq::downloads
