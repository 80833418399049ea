#pragma once

#include "commands/command_table.hpp"

namespace fq::commands {

// The app-folder commands: the list and its records,
nlohmann::ordered_json projects_list(AppState& state, const platform::Caller& caller);
CommandWork project_remove(const Args& args);
CommandWork project_set_accounts(const Args& args);
CommandWork project_reveal(const Args& args);
// folders brought in through a dialog (and, for init and import, the tool's confirmed start),
CommandWork project_init(const Args& args);
CommandWork project_import_fastlane(const Args& args);
nlohmann::ordered_json project_add(AppState& state, const platform::Caller& caller);
CommandWork project_locate(const Args& args);
// and files of a folder picked in a dialog that starts there, answered as their path text.
CommandWork image_pick(const Args& args);
CommandWork price_sheet_pick(const Args& args);

}  // namespace fq::commands
