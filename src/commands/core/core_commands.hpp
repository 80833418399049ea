#pragma once

#include "commands/command_table.hpp"

namespace fq::commands {

// The commands of the application core.
nlohmann::ordered_json app_info(AppState& state, const platform::Caller& caller);
nlohmann::ordered_json app_quit(AppState& state, const platform::Caller& caller);
CommandWork export_save(const Args& args);
CommandWork log_webview(const Args& args);
CommandWork open_external(const Args& args);

}  // namespace fq::commands
