/*
 * Answers the update loop's questions from the shared AppState and starts that loop as a task of
 * the runtime. The calls depend on each other in one place: check keeps the channel it was given,
 * and install makes its updater from that kept channel, so a check has to come before an install.
 */
#include "app/auto_update_host.hpp"

#include "config/window_labels.hpp"
#include "logs/host_log.hpp"
#include "tool/sidecar_take.hpp"
#include "update/program_install.hpp"
#include "update/restart.hpp"

namespace fq::app {

std::string AppAutoUpdateHost::channel() {
  return state_.saved_state.lock()->settings.channel;
}

util::OrError<std::optional<update::OfferedUpdate>> AppAutoUpdateHost::check(
    const std::string& channel) {
  channel_ = channel;
  return update::check_for_update(state_.updates, channel);
}

bool AppAutoUpdateHost::main_window_in_use() {
  // A missing window counts as not in use, and so does one that is visible without the focus.
  const auto main = state_.shell->window(std::string(config::kMainWindow));
  return main && main->visible && main->focused;
}

util::ErrorText AppAutoUpdateHost::install_refusal() {
  return update::install_refusal(state_.updates.install_root, state_.updates.running_program);
}

util::OrError<update::InstalledUpdate> AppAutoUpdateHost::install(
    const update::OfferedUpdate& update) {
  auto updater = update::updater_for_channel(state_.updates, channel_);
  // The updater is made before the sidecar is stopped, so a channel that gives no updater ends the
  // install with the sidecar left as it was.
  if (!updater.ok()) return util::Failure{updater.error()};
  tool::take_and_stop_sidecar(state_.sidecar_slot);
  return updater.value().download_and_install(update, state_.update_install_lock, {});
}

update::RestartOutcome AppAutoUpdateHost::restart(update::InstalledUpdate installed) {
  return update::restart_when_idle(std::move(installed), state_.updates.restarter, *state_.shell);
}

void AppAutoUpdateHost::log(std::string_view level, std::string_view message) {
  logs::host_log(level, message);
}

void start_auto_update(commands::AppState& state) {
  state.runtime.spawn([&state] {
    // The host lives on the task's own stack and holds only a reference to the state, which
    // therefore has to outlive the task.
    AppAutoUpdateHost host(state);
    const update::AutoUpdateClocks clocks{
        [] { return std::chrono::steady_clock::now(); },
        [] { return std::chrono::system_clock::now(); },
        [&state](std::chrono::seconds time) { return state.runtime.sleep_for(time); },
    };
    update::run_auto_update(host, clocks, state.channel_switched);
  });
}

}  // namespace fq::app
