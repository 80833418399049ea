#pragma once

#include <string_view>

#include "platform/shell.hpp"

namespace fq::tray {

// The popup card beside the tray icon: "card.html", titled "ferroquill", 360 x 480, hidden
// until the tray shows it; a frameless, transparent popup that stays on top, has no taskbar entry
// and keeps its page's own menus.
platform::WindowOptions card_window_options();

}  // namespace fq::tray
