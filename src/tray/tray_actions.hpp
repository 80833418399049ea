#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/shell.hpp"
#include "tray/tray_state.hpp"

namespace fq::tray {

// What a tray menu item stands for.
struct TrayAction {
  enum class Kind { open, quit, emit, route };
  Kind kind;
  std::string text;  // emit: the "tray-action" payload; route: the route text
  bool operator==(const TrayAction&) const = default;
};

std::optional<TrayAction> tray_action_for_id(std::string_view id);

// Runs the item's action; an id without one does nothing. Main thread.
void on_tray_menu_event(platform::Shell& shell, TrayState& tray, std::string_view id);

}  // namespace fq::tray
