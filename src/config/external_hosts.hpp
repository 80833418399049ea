#pragma once

#include <array>
#include <string_view>

namespace fq::config {

// The maker's web site, named in the refusal of other addresses.
inline constexpr std::string_view kMakerSite = "ferroquill.dev";

// The only hosts the program opens in the browser, compared exactly (no sub-domains).
inline constexpr std::array<std::string_view, 10> kExternalHosts = {
    "play.google.com",             // Google Play Console
    "appstoreconnect.apple.com",   // App Store Connect
    "developer.apple.com",         // Apple's developer site
    "developer.android.com",       // Android's developer site
    "console.cloud.google.com",    // Google Cloud console
    "ffmpeg.org",                  // FFmpeg
    "git-scm.com",                 // git
    "googlechromelabs.github.io",  // Chrome for Testing
    kMakerSite,                    // the maker's web site
    "github.com",                  // the maker's source-code host
};

}  // namespace fq::config
