#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/app_state.hpp"
#include "platform/caller.hpp"

namespace fq::commands {

// True for an address of our own built-in pages: our scheme with host "localhost", or http(s)
// with host "<scheme>.localhost"; no user info, no port other than the scheme's default. A build
// for the development server also takes that server's pages for ours.
bool is_app_page_url(std::string_view url);

// The origin guard of the commands: the caller is a window the pattern names ("main",
// "menu-*") and shows one of our own pages. Throws CommandError otherwise.
void ensure_window_page(const platform::Caller& caller, std::string_view window);

// Every character an ASCII letter, digit, '-', '.', ':' or '_'. Empty passes: callers check
// the length.
bool check_job_name(std::string_view job);

// An absent job passes; a present one must have 1 to 64 allowed characters, else "bad job id".
std::optional<std::string> check_job_id(std::optional<std::string> job);

util::Locked<state::SavedState>::Guard lock_state(AppState& state);

}  // namespace fq::commands
