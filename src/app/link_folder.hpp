#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands/app_state.hpp"
#include "state/saved_state.hpp"

namespace fq::app {

// The first app folder whose path is the text, byte for byte.
const state::Project* find_project_by_path(const std::vector<state::Project>& projects,
                                           std::string_view path);

// The folder task of an "open" link: tells the main page about the folder ("deep-link-folder"
// with its id) when it is in the list, else asks the user and adds it first. Throws
// commands::CommandError: a folder whose name would read as another, a missing folder, one that
// is no folder or has no configuration file, a failed sync or add.
void add_folder_from_link(commands::AppState& state, const std::string& folder);

// Runs add_folder_from_link on the runtime without waiting; its error is shown to the user in an
// information message.
void start_add_folder_from_link(commands::AppState& state, std::string folder);

}  // namespace fq::app
