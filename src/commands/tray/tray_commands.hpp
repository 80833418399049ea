#pragma once

#include "commands/command_table.hpp"

namespace fq::commands {

// The commands of the tray and the card.
CommandWork tray_update(const Args& args);
CommandWork notify(const Args& args);
CommandWork card_snapshot(const Args& args);
nlohmann::ordered_json card_get(AppState& state, const platform::Caller& caller);
CommandWork card_action(const Args& args);

}  // namespace fq::commands
