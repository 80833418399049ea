#include "app/window_hook.hpp"

#include "commands/menu/menu_commands.hpp"
#include "config/window_labels.hpp"
#include "menu_panel/panel_windows.hpp"
#include "tray/window_events.hpp"

namespace fq::app {

bool on_window_event(commands::AppState& state, const platform::WindowEvent& event) {
  if (event.label.starts_with(config::kMenuWindowPrefix)) {
    menu_panel::on_panel_window_event(commands::panel_host(state), event);
    return false;
  }
  return tray::on_window_event(*state.shell, state.card, event);
}

}  // namespace fq::app
