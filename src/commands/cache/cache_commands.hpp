#pragma once

#include <string>

#include "commands/command_table.hpp"

namespace fq::commands {

// The read-cache commands; failures are CommandError with the database's text.

// `cache_get` ("method", "projectId", "args" optional, {} when missing or null): null when no
// read is stored under that key, else {"value", "at"}.
CommandWork cache_get(const Args& args);

// The answer of `cache_get` for that key.
nlohmann::ordered_json cached_read(AppState& state, const std::string& project,
                                   const std::string& method, const nlohmann::json& params);

// `cache_info`: {"rows", "bytes", "oldest", "file_bytes"}.
nlohmann::ordered_json cache_info(AppState& state, const platform::Caller& caller);

// `cache_clear`: deletes every stored read; null.
nlohmann::ordered_json cache_clear(AppState& state, const platform::Caller& caller);

}  // namespace fq::commands
