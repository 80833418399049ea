#pragma once

#include <nlohmann/json.hpp>

#include "commands/app_state.hpp"
#include "commands/args.hpp"
#include "platform/caller.hpp"

namespace fq::workspace {

// The read-cache commands of the main window, all synchronous; failures are CommandError with
// the database's text.

// `cache_get` ("method", "projectId", "args" optional, {} when missing or null): null when no
// read is stored under that key, else {"value", "at"}.
nlohmann::ordered_json cache_get(commands::AppState& state, const platform::Caller& caller,
                                 const commands::Args& args);

// `cache_info`: {"rows", "bytes", "oldest", "file_bytes"}.
nlohmann::ordered_json cache_info(commands::AppState& state, const platform::Caller& caller,
                                  const commands::Args& args);

// `cache_clear`: deletes every stored read; null.
nlohmann::ordered_json cache_clear(commands::AppState& state, const platform::Caller& caller,
                                   const commands::Args& args);

// `data_reveal`: shows "state.json" selected in the file manager, or opens the app data folder
// when that cannot be done; null, or the opener's failure.
nlohmann::ordered_json data_reveal(commands::AppState& state, const platform::Caller& caller,
                                   const commands::Args& args);

}  // namespace fq::workspace
