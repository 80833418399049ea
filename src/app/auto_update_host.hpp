#pragma once

#include "commands/app_state.hpp"
#include "update/auto_update.hpp"

namespace fq::app {

// The background update task's view of the program: the saved channel, the main window, the
// sidecar, the updater of AppState and "host.log".
class AppAutoUpdateHost : public update::AutoUpdateHost {
 public:
  explicit AppAutoUpdateHost(commands::AppState& state) : state_(state) {}

  std::string channel() override;
  util::OrError<std::optional<update::OfferedUpdate>> check(const std::string& channel) override;
  bool main_window_in_use() override;
  util::ErrorText install_refusal() override;
  util::OrError<update::InstalledUpdate> install(const update::OfferedUpdate& update) override;
  update::RestartOutcome restart(update::InstalledUpdate installed) override;
  void log(std::string_view level, std::string_view message) override;

 private:
  commands::AppState& state_;
  std::string channel_;  // the channel of the last check, which an install goes on with
};

// The task on the runtime's workers, with the real clocks; it ends when the runtime does.
void start_auto_update(commands::AppState& state);

}  // namespace fq::app
