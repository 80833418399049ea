#pragma once

#include <optional>
#include <string>
#include <vector>

#include "menu_panel/menu_panel.hpp"
#include "menu_panel/panel_host.hpp"
#include "state/saved_state.hpp"

namespace fq::menu_panel {

// At most this many saved pins are brought back at start, and only levels less deep than
// kMaxRestoredDepth keys.
inline constexpr std::size_t kMaxRestoredPins = 12;
inline constexpr std::size_t kMaxRestoredDepth = 9;

// The pin of a placed panel, whole pixels (halves away from zero, limited to 32 bits); none
// before it was placed.
std::optional<state::PinRecord> pin_record_of(const PanelRecord& record);

// Writes the pinned, placed panels, in label order, into the saved state; nothing when they are
// the pins it holds already. A failed write is logged and the pins stay in memory.
void save_menu_pins(const PanelHost& host);

// Adds a pinned record at its saved place for each of the first saved pins, skipping a level
// that is already pinned or too deep; answers the new labels in list order.
std::vector<std::string> add_restored_panels(PanelMap& panels,
                                             const std::vector<state::PinRecord>& pins);

}  // namespace fq::menu_panel
