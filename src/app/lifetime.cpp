#include "app/lifetime.hpp"

#include <utility>

#include "ai_fix/running_jobs.hpp"
#include "app/entry.hpp"
#include "config/window_labels.hpp"

namespace fq::app {

void show_main_window(platform::Shell& shell) {
  const std::string label(config::kMainWindow);
  try {
    shell.unminimize_window(label);
    shell.show_window(label);
    shell.focus_window(label);
  } catch (const platform::ShellError&) {
    // Showing is a convenience of clicks and second starts; a failure of it fails nothing.
  }
}

void on_second_instance(platform::Shell& shell, const std::vector<std::string>& args) {
  shell.hand_over_deep_links(args);
  if (!has_hidden_flag(args)) show_main_window(shell);
}

void on_menu_event_show_main(platform::Shell& shell, std::string_view item_id) {
  if (item_id == "show-main") show_main_window(shell);
}

bool exit_cleanup(const platform::RunEvent& event, app::AppState& state) {
  if (event.kind == platform::RunEvent::Kind::exit_requested) return event.code.has_value();
  if (auto slot = state.sidecar_slot.try_lock()) {
    if (auto sidecar = std::exchange(**slot, nullptr)) tool::sidecar_stop(*sidecar);
  }
  ai_fix::end_running_jobs();
  return true;
}

}  // namespace fq::app
