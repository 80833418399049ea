#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fq::platform {

// Where the shell loads our pages from: our own scheme, host "localhost", a path that is the
// asset key ("fqapp://localhost/index.html" for the page "index.html"); in a build for the
// development server, that server ("http://127.0.0.1:1420/index.html").
std::string own_page_url(std::string_view page);

// The asset key an address of our pages asks for: its path exactly as written (no decoding, no
// dot segments resolved), the query and fragment left out. None for any other scheme or host,
// for a port or user info, and for a path that does not start with "/".
std::optional<std::string> asset_key_for_url(std::string_view url);

// An address on the configured development server: its scheme, host and port, any path. Only
// builds for the development server take such an address for one of ours.
bool is_dev_server_url(std::string_view url);

// What a web view asks before it leaves its page or opens another.
enum class NavigationRequest { navigate, open_new_window };

// Our windows only ever show our own pages (and, in a build for the development server, that
// server's): a navigation to anything else (a link, a dropped file, another origin) stays where
// it is, and no page opens windows of its own.
bool allows_navigation(NavigationRequest request, std::string_view url);

}  // namespace fq::platform
