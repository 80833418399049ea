#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "tray/tray_summary.hpp"
#include "util/locked.hpp"

namespace fq::tray {

using MonotonicClock = std::function<std::chrono::steady_clock::time_point()>;

// A notification's screen route, kept until the main window is next brought up.
struct PendingRoute {
  std::string route;
  std::chrono::steady_clock::time_point stored;
};

// The tray's process-wide state; each member is locked for one short read or write.
struct TrayState {
  // The last summary applied in full: a repeat of it changes nothing.
  util::Locked<std::optional<TraySummary>> last_summary;
  util::Locked<std::optional<PendingRoute>> pending_tray_route;
  MonotonicClock now = std::chrono::steady_clock::now;
};

}  // namespace fq::tray
