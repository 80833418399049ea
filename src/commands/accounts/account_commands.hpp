#pragma once

#include "commands/command_table.hpp"

namespace fq::commands {

// The store-account commands.
CommandWork account_add_apple(const Args& args);
CommandWork account_add_play(const Args& args);
CommandWork account_update(const Args& args);
CommandWork account_set_play_developer(const Args& args);
CommandWork account_check(const Args& args);
nlohmann::ordered_json accounts_list(AppState& state, const platform::Caller& caller);
CommandWork account_remove(const Args& args);

}  // namespace fq::commands
