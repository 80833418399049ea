#pragma once

#include <string_view>

#include "platform/caller.hpp"

namespace fq::commands {

// True for an address of our own built-in pages: our scheme with host "localhost", or http(s)
// with host "<scheme>.localhost"; no user info, no port other than the scheme's default. A build
// for the development server also takes that server's pages for ours.
bool is_app_page_url(std::string_view url);

// The origin guard of the commands: the caller is a window the pattern names ("main",
// "menu-*") and shows one of our own pages. Throws CommandError otherwise.
void ensure_window_page(const platform::Caller& caller, std::string_view window);

}  // namespace fq::commands
