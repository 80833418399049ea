#pragma once

#include "platform/shell.hpp"
#include "tray/tray_state.hpp"

namespace fq::tray {

// A notification's route is handed to the main page only when it is younger than this.
inline constexpr std::chrono::seconds kPendingRouteLife{7200};

// Unminimises, shows and focuses the main window (failures dropped), then sends the pending
// notification route as "tray-route" when it is young enough; the route is taken either way.
// Without a main window nothing happens and the route stays.
void show_main_window(platform::Shell& shell, TrayState& tray);

// The same without the pending route, which stays pending.
void raise_main_window(platform::Shell& shell);

// Sends an event to the main page; a page that cannot hear it misses nothing it needs.
void emit_to_main(platform::Shell& shell, const std::string& event,
                  const nlohmann::ordered_json& payload);

}  // namespace fq::tray
