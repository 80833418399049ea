#pragma once

#include "platform/shell.hpp"
#include "tray/card_state.hpp"

namespace fq::tray {

// The app-wide window-event hook: closing the main window or the card only hides it, and the
// card hides when it loses the focus; every hide of the card is noted for the click rule.
// Answers true for the close requests it refuses.
bool on_window_event(platform::Shell& shell, CardState& card, const platform::WindowEvent& event);

}  // namespace fq::tray
