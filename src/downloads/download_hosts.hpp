#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fq::downloads {

// The only hosts a tool download may reach, compared exactly with a parsed address's host.
inline constexpr std::array<std::string_view, 6> kDownloadHosts = {
    "evermeet.cx",                           // macOS FFmpeg builds
    "github.com",                            // Windows and Linux FFmpeg builds (releases)
    "objects.githubusercontent.com",         // where release downloads redirect to
    "release-assets.githubusercontent.com",  // where release downloads redirect to
    "googlechromelabs.github.io",            // the Chrome for Testing version document
    "storage.googleapis.com",                // the Chrome for Testing archives
};

// A list of the hosts a client may reach, compared exactly.
using HostList = std::span<const std::string_view>;

// HTTPS to one of the hosts, without user information and without a port of its own.
bool is_allowed_download_url(std::string_view url, HostList hosts = kDownloadHosts);

// The host of an address, or "?" when it has none (or does not parse).
std::string host_or_question_mark(std::string_view url);

inline constexpr std::size_t kMaxRedirects = 8;

// None to follow the redirect to `next`; otherwise why it is refused. `requested` holds every
// address of the chain so far, the first one included.
std::optional<std::string> download_redirect_policy(std::string_view next,
                                                    const std::vector<std::string>& requested,
                                                    HostList hosts = kDownloadHosts);

}  // namespace fq::downloads
