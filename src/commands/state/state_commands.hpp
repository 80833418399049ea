#pragma once

#include "commands/command_table.hpp"

namespace fq::commands {

// `workspace_get`: {"studios", "overrides", "settings"} from the saved state.
nlohmann::ordered_json workspace_get(AppState& state, const platform::Caller& caller);

// `state_reset`: see state_reset.hpp.
nlohmann::ordered_json run_state_reset(AppState& state, const platform::Caller& caller);

// `app_reset`: after the user's confirmation the program's own data starts afresh (the saved
// state from its defaults, an empty read cache), and accounts and app folders come back from
// the files shared with the command-line tool, which are left as they are. Answers true, or
// false when the user declines.
nlohmann::ordered_json app_reset(AppState& state, const platform::Caller& caller);

// `data_reveal`: shows "state.json" selected in the file manager, or opens the app data folder
// when that cannot be done; null, or the opener's failure.
nlohmann::ordered_json data_reveal(AppState& state, const platform::Caller& caller);

}  // namespace fq::commands
