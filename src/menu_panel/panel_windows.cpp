/*
 * Keeps the panels' windows in step with their records in the shared panel map, the two joined by
 * label. A record is added before its window is built, and a failed build takes the record out
 * again. Closing follows the same order: the records go under the lock, then the windows are
 * closed without it. The watchdog and focus timers look things up afresh when they fire, since a
 * panel may have been shown, closed or pinned meanwhile.
 */
#include "menu_panel/panel_windows.hpp"

#include <algorithm>

#include "config/app_identity.hpp"
#include "logs/host_log.hpp"
#include "menu_panel/native_menu.hpp"
#include "menu_panel/pins.hpp"

namespace fq::menu_panel {
namespace {

void remove_record(const PanelHost& host, const std::string& label) {
  host.menu.panels.lock()->records.erase(label);
}

void create_panel_window(const PanelHost& host, const std::string& label) {
  host.shell.create_window(panel_window_options(label));
}

// A page that does not report in time may only be busy: its window stays, hidden, to hear it
// once it answers again.
void watch_root_panel(const PanelHost& host, const std::string& label) {
  // Filled under the lock and used after it, so that no shell call runs while the map is locked.
  std::vector<std::string> closing;
  {
    auto panels = host.menu.panels.lock();
    const auto record = panels->records.find(label);
    if (record == panels->records.end() || record->second.shown) return;
    record->second.late = true;
    closing = panel_descendants(*panels, label);
    remove_panels(*panels, closing);
  }
  logs::host_log("warn", "tray menu panel never reported ready");
  close_panel_windows(host.shell, closing);
  use_native_menu(host.shell, host.menu);
}

void create_root_panel_window(const PanelHost& host, const std::string& label) {
  try {
    create_panel_window(host, label);
  } catch (const platform::ShellError& error) {
    logs::host_log("warn", std::string("tray menu panel not built: ") + error.what());
    remove_record(host, label);
    use_native_menu(host.shell, host.menu);
    return;
  }
  // Host and label are captured by value because the timer fires after this call has returned. A
  // failed build never gets here: the native menu has already taken over.
  host.shell.post_delayed(kReadyWatchdog, [host, label] { watch_root_panel(host, label); });
}

void create_restored_panels(const PanelHost& host, const std::vector<std::string>& labels) {
  for (const std::string& label : labels) create_sub_panel_window(host, label);
}

// One focused unpinned panel keeps them all open, so focus can pass from a panel to its sub-panel;
// a focused pinned panel does not count. The map is unlocked while the shell is asked about the
// windows.
void close_panels_after_focus_loss(const PanelHost& host) {
  const std::vector<std::string> labels = unpinned_panel_labels(*host.menu.panels.lock());
  const bool kept_focus = std::ranges::any_of(labels, [&host](const std::string& label) {
    const auto window = host.shell.window(label);
    return window && window->focused;
  });
  if (kept_focus) return;
  remove_panels(*host.menu.panels.lock(), labels);
  close_panel_windows(host.shell, labels);
}

// Saves only when no later move of a pinned panel raised the generation. Moves at 0, 100 and 200
// ms that take generations 5, 6 and 7 start three timers: those firing at 400 and 500 ms find 7
// and do nothing, the one at 600 ms saves.
void save_pins_after_move(const PanelHost& host, std::uint64_t generation) {
  if (host.menu.generation.load() == generation) save_menu_pins(host);
}

}  // namespace

platform::WindowOptions panel_window_options(const std::string& label) {
  platform::WindowOptions options;
  options.label = label;
  options.page = "tray-menu.html";
  options.title = std::string(config::kProductName);
  options.width = kStartPanelWidth;
  options.height = kStartPanelHeight;
  options.visible = false;
  options.focused = false;
  options.resizable = false;
  options.decorations = false;
  options.transparent = true;
  options.always_on_top = true;
  options.skip_taskbar = true;
  options.browser_menus = false;
  return options;
}

void open_root_panel(const PanelHost& host, const platform::ScreenRect& icon) {
  if (host.menu.native) return;
  std::vector<std::string> closing;
  std::string label;
  {
    // The old panels go and the new one enters under a single lock, so no other thread sees the
    // map between the two steps.
    auto panels = host.menu.panels.lock();
    closing = unpinned_panel_labels(*panels);
    remove_panels(*panels, closing);
    label = add_panel_entry(*panels, {}, false, std::nullopt, RectAnchor{icon});
  }
  close_panel_windows(host.shell, closing);
  // Built once this click's handling is over, as a page call's work is.
  host.shell.post_to_main([host, label] { create_root_panel_window(host, label); });
}

void late_root_panel_ready(const PanelHost& host, const std::string& label) {
  // With the record gone first, a move event from the closing window finds nothing to update.
  remove_record(host, label);
  close_panel_windows(host.shell, {label});
  leave_native_menu(host.shell, host.menu);
}

// Unlike a root panel's, a failed build here does not bring in the native menu, and the remaining
// restored panels are still built.
void create_sub_panel_window(const PanelHost& host, const std::string& label) {
  try {
    create_panel_window(host, label);
  } catch (const platform::ShellError&) {
    remove_record(host, label);
  }
}

void on_panel_window_event(const PanelHost& host, const platform::WindowEvent& event) {
  switch (event.kind) {
    case platform::WindowEvent::Kind::moved: {
      bool pinned = false;
      {
        auto panels = host.menu.panels.lock();
        const auto found = panels->records.find(event.label);
        // Moves of a window not yet shown are ignored, so they cannot overwrite the saved place of
        // a restored panel.
        if (found == panels->records.end() || !found->second.shown) return;
        found->second.position = ScreenPoint{double(event.x), double(event.y)};
        pinned = found->second.pinned;
      }
      if (!pinned) return;
      const std::uint64_t generation = ++host.menu.generation;
      host.shell.post_delayed(kPinSaveDelay,
                              [host, generation] { save_pins_after_move(host, generation); });
      return;
    }
    case platform::WindowEvent::Kind::focus_lost:
      // The delay gives focus time to arrive at another panel before the check runs.
      host.shell.post_delayed(kFocusLossDelay, [host] { close_panels_after_focus_loss(host); });
      return;
    case platform::WindowEvent::Kind::close_requested:
      return;
  }
}

void restore_pinned_panels(const PanelHost& host) {
  // A copy, so the saved state is unlocked again before the panel map is locked.
  const std::vector<state::PinRecord> pins = host.saved_state.lock()->menu_pins;
  if (pins.empty() || host.menu.native) return;
  const std::vector<std::string> labels = add_restored_panels(*host.menu.panels.lock(), pins);
  if (labels.empty()) return;
  host.shell.post_to_main([host, labels] { create_restored_panels(host, labels); });
}

}  // namespace fq::menu_panel
