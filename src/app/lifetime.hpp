#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands/app_state.hpp"
#include "platform/run_event.hpp"
#include "platform/shell.hpp"
#include "tray/tray_state.hpp"

namespace fq::app {

// The running instance's side of a second start: `args` is that start's whole command line,
// program path included. Its single link argument goes to the deep-link listeners; the main
// window is shown unless one of the arguments is "--hidden".
void on_second_instance(platform::Shell& shell, tray::TrayState& tray,
                        const std::vector<std::string>& args);

// The app-wide menu handler: the item "show-main" shows the main window.
void on_menu_event_show_main(platform::Shell& shell, tray::TrayState& tray,
                             std::string_view item_id);

// The run-loop callback. An exit request without an exit code (the last window went away) is
// refused, so the program stays in the tray; one with a code (the quit action, an update's
// restart) passes. At the exit itself the running sidecar is stopped, unless a start holds its
// slot at that moment: the exit never waits for a greeting.
bool exit_cleanup(const platform::RunEvent& event, commands::AppState& state);

}  // namespace fq::app
