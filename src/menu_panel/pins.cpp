/*
 * Carries pinned panels between the live panel map and the saved state. Saving turns each pinned
 * record that has a position into a path with whole-pixel coordinates; restoring turns such pins
 * back into records, whose windows the caller must still create. Saving locks the map and the
 * saved state one after the other, never both at once.
 */
#include "menu_panel/pins.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "logs/host_log.hpp"
#include "state/save_state.hpp"

namespace fq::menu_panel {
namespace {

std::int32_t whole_pixel(double value) {
  // NaN must go first: clamp would let it through, and casting it to an integer is undefined. For
  // the rest, clamping before the cast keeps the value in range; -2.5 becomes -3.
  if (std::isnan(value)) return 0;
  return static_cast<std::int32_t>(std::clamp(std::round(value),
                                              double(std::numeric_limits<std::int32_t>::min()),
                                              double(std::numeric_limits<std::int32_t>::max())));
}

bool pinned_at(const PanelMap& panels, const std::vector<std::string>& path) {
  return std::ranges::any_of(panels.records, [&path](const auto& entry) {
    return entry.second.pinned && entry.second.path == path;
  });
}

}  // namespace

std::optional<state::PinRecord> pin_record_of(const PanelRecord& record) {
  if (!record.position) return std::nullopt;
  return state::PinRecord{record.path, whole_pixel(record.position->x),
                          whole_pixel(record.position->y)};
}

void save_menu_pins(const PanelHost& host) {
  std::vector<state::PinRecord> pins;
  {
    const auto panels = host.menu.panels.lock();
    for (const auto& [label, record] : panels->records) {
      if (!record.pinned) continue;
      if (auto pin = pin_record_of(record)) pins.push_back(std::move(*pin));
    }
  }
  auto saved = host.saved_state.lock();
  if (saved->menu_pins == pins) return;
  saved->menu_pins = std::move(pins);
  if (auto error = state::save_state(host.data_dir, *saved)) {
    logs::host_log("warn", "menu pins not saved: " + *error);
  }
}

std::vector<std::string> add_restored_panels(PanelMap& panels,
                                             const std::vector<state::PinRecord>& pins) {
  std::vector<std::string> labels;
  // Skipped pins count too: with 15 saved and 3 skipped among the first 12, 9 come back.
  const std::size_t considered = std::min(pins.size(), kMaxRestoredPins);
  for (std::size_t i = 0; i < considered; ++i) {
    const state::PinRecord& pin = pins[i];
    // Eight keys pass, nine do not. Records added earlier in this loop are seen as well, so a path
    // listed twice is restored once.
    if (pin.path.size() >= kMaxRestoredDepth || pinned_at(panels, pin.path)) continue;
    const ScreenPoint at{double(pin.x), double(pin.y)};
    std::string label = add_panel_entry(panels, pin.path, true, std::nullopt, ExactAnchor{at});
    // Set at once, because a save before the window is placed would otherwise drop this pin.
    panels.records[label].position = at;
    labels.push_back(std::move(label));
  }
  return labels;
}

}  // namespace fq::menu_panel
