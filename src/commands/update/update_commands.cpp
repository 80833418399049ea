#include "commands/update/update_commands.hpp"

#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/dialogs.hpp"
#include "commands/state_lock.hpp"
#include "config/app_config.hpp"
#include "config/app_identity.hpp"
#include "logs/host_log.hpp"
#include "tool/sidecar_take.hpp"
#include "update/restart.hpp"
#include "update/update_error_text.hpp"
#include "update/update_setup.hpp"
#include "util/time_text.hpp"

namespace fq::commands {
namespace {

using nlohmann::ordered_json;

std::string saved_channel(AppState& state) {
  return lock_state(state)->settings.channel;
}

// The offer of the saved channel, or the user's message of why there is none to be had.
std::optional<update::OfferedUpdate> offered_update(AppState& state, const std::string& channel) {
  auto offered = update::check_for_update(state.updates, channel);
  if (!offered.ok()) throw command_error(offered.error());
  return std::move(offered.value());
}

ordered_json release_date(const std::optional<std::int64_t>& seconds) {
  if (!seconds || *seconds < 0) return nullptr;
  return util::utc_text_from_seconds(static_cast<std::uint64_t>(*seconds));
}

std::string confirmation_message(const std::string& version) {
  return std::string(config::kProductName) + " " + version + " is ready (this is " +
         std::string(config::kVersion) + ").\n\nThe update comes from " +
         std::string(config::kUpdateHost) +
         "; its signature is checked against this app's key before anything is replaced. Then " +
         std::string(config::kProductName) + " restarts.";
}

void send_progress(AppState& state, std::uint64_t received, std::optional<std::uint64_t> total) {
  ordered_json payload{{"received", received}, {"total", nullptr}};
  if (total) payload["total"] = *total;
  try {
    state.shell->emit_all("update-progress", payload);
  } catch (const std::exception&) {
    // A window that cannot hear it misses one step of the bar; the install goes on.
  }
}

}  // namespace

ordered_json update_check(AppState& state, const platform::Caller&) {
  const std::string channel = saved_channel(state);
  const auto offered = offered_update(state, channel);
  ordered_json info{{"current", config::kVersion},
                    {"channel", channel},
                    {"available", nullptr},
                    {"notes", nullptr},
                    {"date", nullptr}};
  if (offered) {
    info["available"] = offered->version;
    if (offered->notes) info["notes"] = *offered->notes;
    info["date"] = release_date(offered->date);
  }
  return info;
}

CommandWork update_install(const Args& args) {
  const std::string version = args.text("version");
  return [version](AppState& state, const platform::Caller& caller) -> ordered_json {
    const std::string channel = saved_channel(state);
    const auto offered = offered_update(state, channel);
    if (!offered) throw command_error("no update available");
    if (offered->version != version) {
      throw command_error(std::string(config::kUpdateHost) + " now offers " + offered->version +
                          " instead of " + version + ": check again");
    }
    const auto updater = update::updater_for_channel(state.updates, channel);
    if (!updater.ok()) throw command_error(updater.error());
    // Asked before the user is: a program that cannot replace itself has nothing to offer.
    if (auto refusal = updater.value().install_refusal()) throw command_error(*refusal);
    if (!ask_confirm(state, "Install the update?", confirmation_message(version),
                     "Install and restart", caller)) {
      return false;
    }
    tool::take_and_stop_sidecar(state.sidecar_slot);
    auto installed = updater.value().download_and_install(
        *offered, state.update_install_lock,
        [&state](std::uint64_t received, std::optional<std::uint64_t> total) {
          send_progress(state, received, total);
        });
    if (!installed.ok()) throw command_error(update::update_error_text(installed.error()));
    // The user agreed to the restart, not to losing edits the main page still holds: the page's
    // own leave question guards those, and a user who stays keeps the update for the next start.
    if (update::restart_when_idle(std::move(installed.value()), state.updates.restarter,
                                  *state.shell) == update::RestartOutcome::page_kept) {
      logs::host_log("info", "update_install: the main page was not left, so " + version +
                                 " starts with the next start");
    }
    return nullptr;
  };
}

}  // namespace fq::commands
