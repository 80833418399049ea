#pragma once

#include <filesystem>

#include "menu_panel/menu_panel.hpp"
#include "platform/shell.hpp"
#include "state/saved_state.hpp"
#include "util/locked.hpp"

namespace fq::menu_panel {

// What the panels work with: the shell, their model, and the saved state their pins go to.
// Timers keep a copy, so every member outlives the event loop.
struct PanelHost {
  platform::Shell& shell;
  MenuPanel& menu;
  util::Locked<state::SavedState>& saved_state;
  std::filesystem::path data_dir;
};

}  // namespace fq::menu_panel
