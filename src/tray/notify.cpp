/*
 * Shows a desktop notification and, once the shell has accepted it, remembers the screen route
 * that belongs to it.
 */
#include "tray/notify.hpp"

#include "tray/menu_text.hpp"
#include "tray/screen_route.hpp"

namespace fq::tray {

util::ErrorText notify(platform::Shell& shell, TrayState& tray, const std::string& title,
                       const std::string& body, const std::optional<std::string>& target) {
  try {
    shell.notify(strip_control_chars(title, 80), strip_control_chars(body, 240));
  } catch (const platform::ShellError& error) {
    return error.what();
  }
  // An invalid route is passed over silently: the notification still counts as sent, and an
  // earlier pending route stays.
  if (target && route_is_valid(*target)) {
    *tray.pending_tray_route.lock() = PendingRoute{*target, tray.now()};
  }
  return std::nullopt;
}

}  // namespace fq::tray
