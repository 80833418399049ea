/*
 * Turns start at logon on through the autostart entry and logs one line per outcome. It stops at a
 * missing path or a user's opt-out, so the entry is written only after both checks.
 */
#include "app/start_at_logon.hpp"

#include "logs/host_log.hpp"
#include "platform/linux/autostart.hpp"

namespace fq::app {

void switch_on_start_at_logon(const std::optional<std::filesystem::path>& entry,
                              const std::optional<std::filesystem::path>& executable) {
  if (!entry || !executable) {
    logs::host_log("warn", entry ? "autostart not set: the program's own path is unknown"
                                 : "autostart not set: no configuration folder");
    return;
  }
  // Must come before enable_autostart, which would otherwise be called against the user's choice.
  if (platform::linux_desktop::autostart_turned_off(*entry)) {
    logs::host_log("info",
                   "autostart at logon left off (turned off in the desktop's startup settings)");
    return;
  }
  if (auto error = platform::linux_desktop::enable_autostart(*entry, *executable)) {
    logs::host_log("warn", "autostart not set: " + *error);
    return;
  }
  logs::host_log("info", "autostart at logon set (--hidden, tray)");
}

}  // namespace fq::app
