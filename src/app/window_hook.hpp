#pragma once

#include "commands/app_state.hpp"
#include "platform/shell.hpp"

namespace fq::app {

// The app-wide window-event hook: menu panels to their own handler, the card and the main
// window to the tray's. Answers whether a close request is kept. Main thread.
bool on_window_event(commands::AppState& state, const platform::WindowEvent& event);

}  // namespace fq::app
