/*
 * Runs the background update loop: a tick finds out whether a check is due, a check may lead to an
 * offer, and an offer to an install and a restart. Failures are logged and not retried within the
 * tick; a later check starts over. Progress lives in the task's state, while the channel switch
 * arrives from outside through an atomic flag.
 */
#include "update/auto_update.hpp"

#include "config/app_identity.hpp"
#include "update/update_error_text.hpp"

namespace fq::update {
namespace {

std::string prefix(std::string_view reason) {
  return "auto-update (" + std::string(reason) + "): ";
}

}  // namespace

AutoUpdateTask::AutoUpdateTask(AutoUpdateHost& host, AutoUpdateClocks clocks,
                               std::atomic<bool>& channel_switched)
    : host_(host), clocks_(std::move(clocks)), channel_switched_(channel_switched) {
  // Starting both times at now keeps the first tick from seeing a jump; its check comes from the
  // `first` flag.
  state_.last_check = clocks_.monotonic();
  state_.last_wall = clocks_.wall();
}

std::optional<std::string_view> AutoUpdateTask::reason_to_check() {
  const auto wall = clocks_.wall();
  // A clock set back never counts as a resume.
  const bool jumped = wall >= state_.last_wall && wall - state_.last_wall >= kResumeJump;
  // Stored on each call, also after the clock was set back, so the next comparison starts from the
  // new time.
  state_.last_wall = wall;
  // Reading clears the flag, so a switch causes one check, and one made while a check is running
  // is kept for the next tick.
  const bool switched = channel_switched_.exchange(false);
  const auto since_check =
      std::chrono::duration_cast<std::chrono::seconds>(clocks_.monotonic() - state_.last_check);
  if (!state_.first && !switched && !jumped && since_check < kCheckPeriod) return std::nullopt;
  // When several reasons hold at once, the first in this order names the single check that serves
  // them all.
  if (state_.first) return "start";
  if (switched) return "channel switched";
  if (jumped) return "resume";
  return "every 15 min";
}

void AutoUpdateTask::tick() {
  const auto reason = reason_to_check();
  if (!reason) return;
  state_.first = false;
  // Set before the check, so a failed one also waits the full 900 s unless a switch or a resume
  // comes sooner.
  state_.last_check = clocks_.monotonic();
  check(*reason);
}

void AutoUpdateTask::check(std::string_view reason) {
  const std::string channel = host_.channel();
  const auto result = host_.check(channel);
  if (!result.ok()) {
    host_.log("warn", prefix(reason) + "check of " + channel + " failed: " + result.error());
    return;
  }
  if (!result.value()) {
    host_.log("info", prefix(reason) + std::string(config::kVersion) + " is current on " + channel);
    // With nothing on offer the row of deferrals is over; a failed check above leaves the count
    // alone.
    state_.deferrals = 0;
    return;
  }
  offer(reason, channel, *result.value());
}

void AutoUpdateTask::offer(std::string_view reason, const std::string& channel,
                           const OfferedUpdate& update) {
  // While the window is in use, four offers wait, logged as 1/4 to 4/4, and the fifth installs
  // regardless. With checks every 900 s that is about an hour.
  if (state_.deferrals < kMaxDeferrals && host_.main_window_in_use()) {
    ++state_.deferrals;
    host_.log("info", prefix(reason) + update.version + " on " + channel +
                          " waits, the window is in use (" + std::to_string(state_.deferrals) +
                          "/" + std::to_string(kMaxDeferrals) + ")");
    return;
  }
  // Reset before installing, so after a failed install the next offer can wait four times again.
  state_.deferrals = 0;
  host_.log("info", prefix(reason) + "installing " + update.version + " from " + channel +
                        " (this is " + std::string(config::kVersion) + ")");
  install(update);
}

void AutoUpdateTask::install(const OfferedUpdate& update) {
  const auto failed = [&](const std::string& text) {
    host_.log("warn", "auto-update: install of " + update.version + " failed: " + text);
  };
  // Asked first, because install() stops the sidecar before it does its work.
  if (auto refusal = host_.install_refusal()) return failed(*refusal);
  auto installed = host_.install(update);
  if (!installed.ok()) return failed(update_error_text(installed.error()));
  host_.log("info", "auto-update: " + update.version + " installed, restarting");
  if (host_.restart(std::move(installed.value())) != RestartOutcome::page_kept) return;
  // Asking again every 15 minutes would only install the same version anew and put the same
  // question to a user who answered it already.
  state_.installed_for_next_start = true;
  host_.log("info", "auto-update: the main page was not left, so " + update.version +
                        " starts with the next start; no more checks until then");
}

void run_auto_update(AutoUpdateHost& host, const AutoUpdateClocks& clocks,
                     std::atomic<bool>& channel_switched) {
  if (!clocks.sleep(kFirstCheckDelay)) return;
  AutoUpdateTask task(host, clocks, channel_switched);
  // The state is tested before sleeping, so a task with an installed update ends at once.
  do {
    task.tick();
  } while (!task.state().installed_for_next_start && clocks.sleep(kTickInterval));
}

}  // namespace fq::update
