#pragma once

#include "platform/shell.hpp"

namespace fq::tray {

// The app-wide window-event hook: closing the main window or the card only hides it, and the
// card hides when it loses the focus. Answers true for the close requests it refuses.
bool on_window_event(platform::Shell& shell, const platform::WindowEvent& event);

}  // namespace fq::tray
