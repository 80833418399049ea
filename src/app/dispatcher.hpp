#pragma once

#include "commands/app_state.hpp"
#include "commands/command_table.hpp"
#include "platform/page_call.hpp"

namespace fq::app {

// The command dispatcher: finds the command by its exact name and starts its body, at once on
// this (the main) thread for a synchronous command, as a task of the runtime for an asynchronous
// one, which nothing waits for or cancels. True when the name is a command: the call then
// belongs to the body, which answers it. False, and the call untouched, for any other name.
bool invoke_handler(const commands::CommandTable& table, commands::AppState& state,
                    platform::PageCall& call);

}  // namespace fq::app
