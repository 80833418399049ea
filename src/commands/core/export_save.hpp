#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/caller.hpp"

namespace fq::commands {

struct AppState;

inline constexpr std::size_t kMaxExportBytes = 16777216;

// The file name an export is offered under: the name cleaned to letters, digits and a few safe
// marks, at most 120 characters, then "." and the kind. None when the kind is not one of "csv",
// "md", "json", "txt" or nothing usable is left of the name.
std::optional<std::string> export_file_name(std::string_view name, std::string_view kind);

// Saves a text the page made to a file the user picks, after a warning when it holds other
// people's personal data. The saved path with the home folder as "~", or none when the user
// declined or cancelled. Runs on a worker thread: it waits for two dialogs.
std::optional<std::string> export_save(AppState& state, const platform::Caller& caller,
                                       const std::string& name, const std::string& kind,
                                       const std::string& content, bool personal);

}  // namespace fq::commands
