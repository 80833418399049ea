#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/caller.hpp"

namespace fq::commands {

struct AppState;

// The checks of the key material a user adds. Each throws CommandError with the message the
// page shows.

// 10 upper-case ASCII letters or digits once trimmed: the trimmed text.
std::string check_key_id(std::string_view key_id);

// A UUID once trimmed: the lower-cased text.
std::string check_issuer_id(std::string_view issuer_id);

// Lets the user pick a key file: none when the dialog is cancelled, else the file's text. A file
// over 64 KiB is refused before more of it is read.
std::optional<std::string> read_key_file(AppState& state, const platform::Caller& caller,
                                         const std::string& title, const std::string& filter_name,
                                         const std::string& extension);

// The text of a .p8 file holding a PEM "PRIVATE KEY" block: trimmed, with one final line feed.
std::string apple_private_key(std::string_view file_text);

// A Google service-account key file: its JSON written again compactly with sorted members.
std::string play_service_account(std::string_view file_text);

}  // namespace fq::commands
