#pragma once

#include <string_view>

namespace fq::config {

inline constexpr std::string_view kProductName = "ferroquill";
inline constexpr std::string_view kVersion = FQ_VERSION;
inline constexpr std::string_view kExecutableName = "ferroquill-desktop";
// Names the app data folder, the start-log folder and the secret-store service.
inline constexpr std::string_view kAppIdentifier = "dev.ferroquill.desktop";
// The scheme our built-in pages are served under, host "localhost". Not "ferroquill": that is
// the deep-link scheme.
inline constexpr std::string_view kPageScheme = "fqapp";
inline constexpr std::string_view kDeepLinkScheme = "ferroquill";

}  // namespace fq::config
