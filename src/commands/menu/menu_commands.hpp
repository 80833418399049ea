#pragma once

#include "commands/command_table.hpp"
#include "menu_panel/panel_host.hpp"

namespace fq::commands {

// What the panels work with, taken from the program's state.
menu_panel::PanelHost panel_host(AppState& state);

// The commands of the menu panels.
nlohmann::ordered_json menu_state(AppState& state, const platform::Caller& caller);
CommandWork menu_ready(const Args& args);
CommandWork menu_open_sub(const Args& args);
CommandWork menu_pin_sub(const Args& args);
nlohmann::ordered_json menu_close_subs(AppState& state, const platform::Caller& caller);
CommandWork menu_close(const Args& args);
nlohmann::ordered_json menu_dismiss(AppState& state, const platform::Caller& caller);
CommandWork menu_pin(const Args& args);
CommandWork menu_select(const Args& args);

}  // namespace fq::commands
