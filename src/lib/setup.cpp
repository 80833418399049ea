/*
 * Runs the start-up steps in a fixed order: home folder, log folder, crash hook, first log line,
 * start at logon, main window.
 */
#include "lib/setup.hpp"

#include "config/app_identity.hpp"
#include "lib/entry.hpp"
#include "lib/lifetime.hpp"
#include "lib/start_at_logon.hpp"
#include "logs/host_log.hpp"
#include "platform/linux/autostart.hpp"
#include "platform/system_info.hpp"
#include "platform/user_dirs.hpp"
#include "util/paths.hpp"

namespace fq::lib {

void setup(commands::AppState& state, const std::vector<std::string>& args) {
  // Set first because its text goes into the log folder setting below, for cleaning log messages.
  state.home_dir = platform::home_folder();
  logs::set_log_folder(state.data_dir / "logs", util::path_to_text(state.home_dir));
  logs::install_log_panic();
  // Needs the log folder set above; without one, write_log drops the line.
  logs::host_log("info", std::string(config::kProductName) + " desktop " +
                             std::string(config::kVersion) + " starting (" +
                             std::string(platform::kOsName) + " " +
                             platform::machine_architecture() + ")");
  switch_on_start_at_logon(platform::linux_desktop::autostart_file_path(),
                           platform::executable_path());
  if (!has_hidden_flag(args)) show_main_window(*state.shell);
}

}  // namespace fq::lib
