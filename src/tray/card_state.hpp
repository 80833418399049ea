#pragma once

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/shell.hpp"
#include "tray/tray_state.hpp"
#include "util/locked.hpp"

namespace fq::tray {

inline constexpr double kCardWidth = 360;
inline constexpr double kCardMinHeight = 120;
inline constexpr double kCardMaxHeight = 480;

// The card's process-wide state; each member is locked for one short read or write, never two
// at once, and never while a window is touched.
struct CardState {
  util::Locked<std::optional<nlohmann::ordered_json>> snapshot;
  // The tray icon's rectangle at the last show, physical pixels.
  util::Locked<std::optional<platform::ScreenRect>> anchor;
  util::Locked<double> height{kCardMaxHeight};  // logical pixels
  util::Locked<std::optional<std::chrono::steady_clock::time_point>> hidden_at;
  MonotonicClock now = std::chrono::steady_clock::now;
};

}  // namespace fq::tray
