#pragma once

#include <string_view>

#include "commands/app_state.hpp"
#include "commands/command_table.hpp"
#include "platform/page_call.hpp"

namespace fq::app {

// The road of every page call, whichever shell delivers it: only our own pages, and only the
// commands the permission table grants the calling window ("Command {} not allowed by ACL");
// then the shell's own operations ("plugin:" names) or the dispatcher ("Command {} not found").
void handle_page_call(const commands::CommandTable& table, commands::AppState& state,
                      platform::PageCall call);

}  // namespace fq::app
