/*
 * Reacts to a second start, to the tray's menu and to the run loop's events. The first two end in
 * showing the main window, and the last decides whether an exit goes ahead and ends the child work
 * before it does.
 */
#include "app/lifetime.hpp"

#include <utility>

#include "app/entry.hpp"
#include "tray/show_main_window.hpp"

namespace fq::app {

void on_second_instance(platform::Shell& shell, tray::TrayState& tray,
                        const std::vector<std::string>& args) {
  shell.hand_over_deep_links(args);
  if (!has_hidden_flag(args)) tray::show_main_window(shell, tray);
}

void on_menu_event_show_main(platform::Shell& shell, tray::TrayState& tray,
                             std::string_view item_id) {
  if (item_id == "show-main") tray::show_main_window(shell, tray);
}

bool exit_cleanup(const platform::RunEvent& event, commands::AppState& state) {
  if (event.kind == platform::RunEvent::Kind::exit_requested) return event.code.has_value();
  // Any event other than an exit request gets this far. Exchanging the slot's content for null
  // means a later pass finds no sidecar to stop again.
  if (auto slot = state.sidecar_slot.try_lock()) {
    if (auto sidecar = std::exchange(**slot, nullptr)) tool::sidecar_stop(*sidecar);
  }
  // The running fixes are ended even when the sidecar's slot could not be taken.
  state.ai_fix_runs.running.end_all();
  return true;
}

}  // namespace fq::app
