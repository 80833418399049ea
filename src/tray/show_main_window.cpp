/*
 * Brings the main window forward and sends events to its page, dropping shell errors in both so
 * that callers carry on. A pending route is taken only once the window has been found.
 */
#include "tray/show_main_window.hpp"

#include "config/window_labels.hpp"

namespace fq::tray {
namespace {

const std::string kMain(config::kMainWindow);

bool bring_up_main_window(platform::Shell& shell) {
  if (!shell.window(kMain)) return false;
  // Each step on its own: a failing unminimise must not keep the window hidden.
  const auto attempt = [](auto&& step) {
    try {
      step();
    } catch (const platform::ShellError&) {
    }
  };
  attempt([&] { shell.unminimize_window(kMain); });
  attempt([&] { shell.show_window(kMain); });
  attempt([&] { shell.focus_window(kMain); });
  return true;
}

}  // namespace

void show_main_window(platform::Shell& shell, TrayState& tray) {
  if (!bring_up_main_window(shell)) return;
  // The slot is emptied under its lock, which ends with this statement, so a route is sent at most
  // once and the shell is called unlocked.
  const std::optional<PendingRoute> pending = std::exchange(*tray.pending_tray_route.lock(), {});
  if (!pending) return;
  // The cast drops fractions: an age of 7199.9 s counts as 7199 and is still sent, 7200 s is not.
  const auto age = std::chrono::duration_cast<std::chrono::seconds>(tray.now() - pending->stored);
  if (age < kPendingRouteLife) emit_to_main(shell, "tray-route", pending->route);
}

void raise_main_window(platform::Shell& shell) {
  bring_up_main_window(shell);
}

void emit_to_main(platform::Shell& shell, const std::string& event,
                  const nlohmann::ordered_json& payload) {
  try {
    shell.emit_to(kMain, event, payload);
  } catch (const platform::ShellError&) {
  }
}

}  // namespace fq::tray
